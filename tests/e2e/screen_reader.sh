#!/bin/bash
# The real window heard through a real screen reader: Orca on the test's own display, session bus and
# accessibility bus, speaking to speech-dispatcher's silent module; its debug log records what it says. Tab once
# round from the first focus: every stop is spoken on its first visit, each result by its own name.
# Run by private_display.sh. Usage: screen_reader.sh PROGRAM
set -euo pipefail
here=$(dirname "$0")
program=$1
source "$here/desktop.sh"

export HOME=$scratch/home
mkdir -p "$HOME/.config/speech-dispatcher"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nAudioOutputMethod "null"\n' \
    >"$HOME/.config/speech-dispatcher/speechd.conf"
start_session_bus
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/at-spi.log" 2>&1 &
started_pids+=($!)
start_desktop
# Orca writes its debug file through a buffer of its own; a line at a time, the test reads what it says as it
# says it.
spoken=$scratch/orca-debug.log
mkdir "$scratch/python"
cat >"$scratch/python/sitecustomize.py" <<PYTHON
import builtins
opened = builtins.open
def open(file, mode="r", buffering=-1, *rest, **named):
    return opened(file, mode, 1 if file == "$spoken" else buffering, *rest, **named)
builtins.open = open
PYTHON
PYTHONPATH=$scratch/python orca --debug-file="$spoken" >"$scratch/orca.log" 2>&1 &
started_pids+=($!)
wait_for "the screen reader" grep -q "ORCA: Startup complete" "$spoken"
start_program env -u QT_QPA_PLATFORM QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program"
wait_for "the first focus spoken" grep -q "SPEECH OUTPUT: 'Umrechnen in taktische Zeit push button" "$spoken"

# What each Tab says, in the keyboard order: an input by its caption, a result by its own name.
heard=(
    "taktische Zeit (Ergebnis) read only text" "Datum: text" "Uhrzeit: text" "Jetzt push button" "Logo image"
    "deutsche Monate" "taktische Zeit: text" "Uhrzeit (Ergebnis) read only text" "Datum (Ergebnis) read only text"
    "Umrechnen in normale Zeit push button" "Eingaben löschen (normale Zeit) push button"
    "Eingaben löschen (taktische Zeit) push button" "Aus der Zwischenablage einfügen push button"
    "Umrechnen in taktische Zeit push button"
)
# The speech since the last Tab, once the next line of it has come.
said_since_tab() {
    sed -n "s/.*SPEECH OUTPUT: '\([^']*\)'.*/\1/p" "$spoken" | awk -v tabs="$1" '/^tab $/ {n++; next} n == tabs'
}
for ((stop = 1; stop <= ${#heard[@]}; stop++)); do
    xdotool key Tab
    wait_for "Tab $stop spoken" eval '[ -n "$(said_since_tab $stop)" ]'
    # Orca may say the frame first; the control follows at once.
    wait_for "Tab $stop: ${heard[stop - 1]}" eval 'said_since_tab $stop | grep -qF "${heard[stop - 1]}"'
done
echo "ok: Tab once round, each stop spoken on its first visit: $(printf '%s; ' "${heard[@]}")"
