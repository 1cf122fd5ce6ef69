#!/bin/bash
# taktzeit --tippen on a real X display into a window of the test's own: the present tactical time, with Ctrl
# and Alt still held when it starts, with Caps Lock on, in March on a German, a US and two two-layout maps, the
# keyboard held by another program past two seconds (copied and said, on the test's own session bus), and a
# second started while the first waits, and another user holding what it can. Run by private_display.sh.
# Usage: typing.sh PROGRAM TYPING_TARGET
set -euo pipefail
here=$(dirname "$0")
program=$1
typing_target=$2
source "$here/desktop.sh"
start_desktop
setxkbmap de
start_session_bus
dbus-monitor "interface='org.freedesktop.Notifications'" >"$scratch/monitor.log" 2>&1 &
started_pids+=($!)

# A target window of its own with the focus, for each case.
target() {
    [ -z "${target_pid:-}" ] || kill "$target_pid"
    "$typing_target" "$@" >"$scratch/typed" &
    target_pid=$!
    started_pids+=("$target_pid")
    wait_for "the target window" eval 'grep -q ready "$scratch/typed" || ! kill -0 $target_pid'
    kill -0 "$target_pid" || fail "the target window ended before it was ready"
}
typed() {
    tail -n +2 "$scratch/typed"
}

# types WHAT [OPTIONS]: --tippen types the tactical time of the clock before it or after it, and nothing else;
# each run of the program goes through the command in "clock", if one is set.
clock=()
types() {
    local what=$1 before text
    shift
    before=$("${clock[@]}" "$program" --jetzt "$@")
    "${clock[@]}" "$program" --tippen "$@" || fail "taktzeit --tippen ended with $? ($what)"
    wait_for "the text ($what)" eval '[ "$(typed | wc -m)" -ge ${#before} ]'
    text=$(typed)
    [ "$text" = "$before" ] || [ "$text" = "$("${clock[@]}" "$program" --jetzt "$@")" ] \
        || fail "$what: typed '$text', not '$before'"
    echo "ok: $what: typed $text"
}

target
types "into the focused window"

target
xdotool keydown ctrl alt
(sleep 0.4 && xdotool keyup ctrl alt) &
types "Ctrl and Alt let go 0.4 s after the start"

target
xdotool key Caps_Lock
types "Caps Lock on" --zone=Z
xdotool key Caps_Lock

in_march() {
    LD_PRELOAD=$(find /usr/lib -name libfaketime.so.1 | head -n 1) FAKETIME="@2026-03-14 16:38:00" \
        FAKETIME_DONT_FAKE_MONOTONIC=1 ASAN_OPTIONS=${ASAN_OPTIONS:-}:verify_asan_link_order=0 "$@"
}
clock=(in_march)
for map in "de 0" "us 0" "de,us 1" "us,de 1"; do
    setxkbmap "${map% *}"
    target --group "${map#* }"
    types "in March on the map ${map% *}, layout ${map#* } active"
    [[ "$(typed)" == *mär26 ]] || fail "in March it typed $(typed)"
done
clock=()
setxkbmap de

target --grab
before=$("$program" --jetzt)
"$program" --tippen 2>"$scratch/said" || fail "taktzeit --tippen with the keyboard held ended with $?"
[ -z "$(typed)" ] || fail "with the keyboard held it typed '$(typed)'"
said=$(cat "$scratch/said")
now=$(clipboard)
[ "$now" = "$before" ] || [ "$now" = "$("$program" --jetzt)" ] || fail "the clipboard holds '$now'"
[ "$said" = "$now liegt in der Zwischenablage: taktzeit konnte hier nicht tippen." ] || fail "it said '$said'"
wait_for "the notification" grep -q "string \"$said\"" "$scratch/monitor.log"
grep -q 'member=Notify' "$scratch/monitor.log" || fail "no Notify call: $(cat "$scratch/monitor.log")"
echo "ok: the keyboard held past two seconds: nothing typed, $now copied, said on standard error and in a notification"

# A second started while the first waits for a key to be let go ends at once, typing nothing.
target
xdotool keydown shift
"$program" --tippen 2>"$scratch/first.log" &
first=$!
lock=$XDG_RUNTIME_DIR/taktzeit-tippen-$DISPLAY.lock
wait_for "the first to hold the keyboard" eval '[ -e "$lock" ] && grep -q ":$(stat -c %i "$lock") " /proc/locks' 
start=$(date +%s%N)
"$program" --tippen 2>"$scratch/second" || fail "the second ended with $?"
waited=$((($(date +%s%N) - start) / 1000000))
xdotool keyup shift
wait "$first"
wait_for "the text" eval '[ "$(typed | wc -m)" -ge 11 ]'
sleep 0.2
[ "$(typed | wc -m)" -eq 11 ] && [ ! -s "$scratch/second" ] && [ "$waited" -lt 1000 ] \
    || fail "two at once typed '$(typed)'; the second said '$(cat "$scratch/second")' after $waited ms"
echo "ok: a second started while the first waited ended after $waited ms; typed $(typed), once"

# Another user holds what it can: the folder the lock falls back to without a runtime folder, made first with a
# lock in it, and the name of an abstract socket; neither keeps the user from typing.
if [ "$(id -u)" != 0 ]; then
    echo "skipped: another user's locks need root to start a process as nobody"
    exit 0
fi
chmod 711 "$scratch"
mkdir -m 1777 "$scratch/tmp"
as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
"${as_nobody[@]}" sh -c 'mkdir -m 777 "$0" && exec flock "$0/taktzeit-tippen-$1.lock" sleep 60' \
    "$scratch/tmp/taktzeit-$(id -u)" "$DISPLAY" &
started_pids+=($!)
"${as_nobody[@]}" /usr/bin/python3 -c 'import socket, sys, time
held = socket.socket(socket.AF_UNIX); held.bind("\0taktzeit-tippen-" + sys.argv[1]); time.sleep(60)' \
    "$(id -u)-$DISPLAY" &
started_pids+=($!)
wait_for "the other user's locks" eval 'grep -q "@taktzeit-tippen-$(id -u)-$DISPLAY\$" /proc/net/unix \
    && [ -e "$scratch/tmp/taktzeit-$(id -u)/taktzeit-tippen-$DISPLAY.lock" ]'
target
clock=(env -u XDG_RUNTIME_DIR TMPDIR="$scratch/tmp")
types "another user holding the fallback folder's lock and the socket's name"
