#!/bin/bash
# Every paste against clipboards that misbehave, on a real X display: an owner of the clipboard and of the
# selection that never answers, against the paste button, Ctrl+V, Shift+Insert, the middle button and the field's
# menu; and ten megabytes of text. Through all the status clock goes on (no pause over 1.5 s), the program stays
# small, and the answer is the message or the first part of the text. A paste from an owner that answers lands
# at the cursor, one step to undo. Run by private_display.sh.
# Usage: clipboard.sh PROGRAM REPAINT_GAPS   (TAKTZEIT_E2E_SANITIZED=1 skips the memory bound)
set -euo pipefail
here=$(dirname "$0")
program=$1
repaint_gaps=$2
source "$here/desktop.sh"

MEMORY_LIMIT_KIB=$((100 * 1024))
PAUSE_LIMIT_MS=1500

start_desktop
start_program "$program"

# paste_watched PASTE CHECK...: pastes while the window's repaints are watched for four seconds, and checks;
# prints the longest pause.
paste_watched() {
    "$repaint_gaps" "$WINDOW" 4 >"$scratch/pause" &
    local watcher=$!
    sleep 0.5
    pasted_at=$(date +%s%N)
    "$1"
    shift
    "$@"
    wait "$watcher"
    local pause
    pause=$(cat "$scratch/pause")
    [ "$pause" -le "$PAUSE_LIMIT_MS" ] || fail "the window stood still for $pause ms"
    echo "$pause"
}

peak_memory_kib() {
    awk '/^VmHWM:/ {print $2}' "/proc/$program_pid/status"
}

check_memory() {
    local peak
    peak=$(peak_memory_kib)
    [ "${TAKTZEIT_E2E_SANITIZED:-0}" = 1 ] || [ "$peak" -le "$MEMORY_LIMIT_KIB" ] \
        || fail "the program grew to $((peak / 1024)) MiB"
    echo "$((peak / 1024)) MiB"
}

# The ways to paste into the tactical input; the field has the focus.
paste_button() { click_at "${PASTE_BUTTON[@]}"; }
ctrl_v() { xdotool key --clearmodifiers ctrl+v; }
shift_insert() { xdotool key --clearmodifiers shift+Insert; }
middle_button() { xdotool mousemove --window "$WINDOW" "${TACTICAL_INPUT[@]}" click 2; }
field_menu() {
    xdotool mousemove --window "$WINDOW" "${TACTICAL_INPUT[@]}" click 3
    wait_for "the field's menu" eval '[ "$(xdotool search --onlyvisible --pid "$program_pid" | wc -l)" -ge 2 ]'
    xdotool key e
}
# The message answered, and how long it took since the paste.
timed_message() {
    answer_message
    echo $((($(date +%s%N) - pasted_at) / 1000000)) >"$scratch/message_ms"
}

# An owner that takes the selection (clipboard or primary) and then stops, like a frozen remote desktop.
hung_owners=()
hang_owner() {
    local selection=$1
    printf '141638okt2009' | xclip -quiet -selection "$selection" -i >/dev/null 2>&1 &
    started_pids+=($!)
    hung_owners+=($!)
    wait_for "the $selection" eval '[ "$(timeout 5 xclip -o -selection "$selection")" = 141638okt2009 ]'
    kill -STOP "${hung_owners[-1]}"
}
hang_owner clipboard
for paste in paste_button ctrl_v shift_insert middle_button field_menu; do
    type_into "${TACTICAL_INPUT[@]}" "010900mar2010"
    # Selecting in the field made the window the selection's owner.
    hang_owner primary
    pause=$(paste_watched "$paste" timed_message)
    [ "$(field_text "${TACTICAL_INPUT[@]}")" = "010900mar2010" ] || fail "$paste changed the tactical input"
    echo "ok: $paste against an owner that never answers: the message after $(cat "$scratch/message_ms") ms, the" \
        "input kept, the clock paused at most $pause ms, peak memory $(check_memory)"
done

# The hung owners go, so that nothing asks them again.
kill -KILL "${hung_owners[@]}"

# From an owner that answers, Ctrl+V puts the text at the cursor, and Ctrl+Z takes exactly it away.
set_clipboard "xyz"
type_into "${TIME_INPUT[@]}" "ab"
xdotool key --clearmodifiers ctrl+v
wait_for "the pasted text" eval '[ "$(field_text "${TIME_INPUT[@]}")" = abxyz ]'
xdotool key --clearmodifiers End ctrl+z
[ "$(field_text "${TIME_INPUT[@]}")" = ab ] || fail "Ctrl+Z after Ctrl+V left '$(field_text "${TIME_INPUT[@]}")'"
echo "ok: Ctrl+V put xyz after ab; Ctrl+Z took exactly it away"

# Ten megabytes of text on the clipboard (TAKTZEIT_E2E_CLIPBOARD_BYTES measures another size); a paste takes
# its first 10,000 characters.
bytes=${TAKTZEIT_E2E_CLIPBOARD_BYTES:-10000000}
head -c "$bytes" <(yes 141638okt2009 | tr '\n' ' ') >"$scratch/big.txt"
xclip -quiet -selection clipboard -i <"$scratch/big.txt" >/dev/null 2>&1 &
started_pids+=($!)
wait_for "the big clipboard" eval '[ "$(clipboard | head -c 13)" = 141638okt2009 ]'
first_part_pasted() {
    local text
    text=$(field_text "${TACTICAL_INPUT[@]}")
    [ "${#text}" -eq 10000 ] && [ "$text" = "$(head -c 10000 "$scratch/big.txt")" ] \
        && echo "${#text}" >"$scratch/pasted"
}
wait_for_first_part() {
    wait_for "the first part of the text" first_part_pasted
}
pause=$(paste_watched paste_button wait_for_first_part)
echo "ok: $bytes bytes on the clipboard: its first $(cat "$scratch/pasted") characters pasted, the clock paused at most" \
    "$pause ms, peak memory $(check_memory)"
