#!/bin/bash
# F10 and F11 pressed as a player presses them, through the X display Wine runs on, against
# the real Varnhold.exe and the practice screen: F10 held down for a second and a half
# runs one action, two separate presses run two, and with F10 held by another program the
# message box shows once and F11 still works.
# Usage: ShellKeys_test.sh <cross-build-dir> <source-dir>; needs DISPLAY and WINEPREFIX.
set -u
if ! command -v xdotool >/dev/null; then
    echo "FAIL xdotool is needed to press keys on the X display"
    exit 1
fi
build=$1
source=$2
probe="$build/practice/PracticeProbe.exe"
screen_exe="$build/practice/PracticeScreen.exe"
program="$build/Varnhold.exe"
ini="$WINEPREFIX/drive_c/windows/Varnhold.ini"
work=$(mktemp -d)
pids=()
failures=0

wine_run="$source/scripts/wine-run"
# Background programs are started through wine-run directly, so that $! is the program's
# own process (wine-run execs Wine, which keeps the process id) and can be stopped by it.
run() { "$wine_run" "$@"; }

cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$work"
    rm -f "$ini"
}
trap cleanup EXIT

check() {
    if [ "$2" = 0 ]; then
        echo "ok   $1"
    else
        echo "FAIL $1"
        failures=$((failures + 1))
    fi
}

# Ends Varnhold by closing its window; one that does not end is stopped by its process id.
close_varnhold() {
    local pid=$1 status=0
    run "$probe" close Varnhold 20 >/dev/null || status=1
    wait_until 20 bash -c "! kill -0 $pid 2>/dev/null" || { kill "$pid" 2>/dev/null; status=1; }
    return $status
}

# The presses the practice screen has received, from the state file it writes on request.
presses() {
    run "$probe" state >/dev/null 2>&1
    grep -c '^press' "$work/state.txt" 2>/dev/null || true
}
presses_at_least() { [ "$(presses)" -ge "$1" ]; }

# Keys go to the focused X window; a Wine window must have the focus for Wine to see them
# (and so to deliver its hotkeys), as the game's window has while a player plays, and
# Varnhold takes a key only while the game is the foreground window.
source "$source/tests/wine/waits.sh"
focus_game() {
    xdotool mousemove 400 400
    focus_window "Heroes of Might and Magic III" "$build/practice/PracticeProbe.exe" "$wine_run"
}

# No further presses arrive: the action that would follow a held key's repeats runs within
# milliseconds of the last repeat, so a second of quiet after the release settles it.
settled_presses() {
    local before deadline=$((SECONDS + 30))
    before=$(presses)
    sleep 1
    while [ "$(presses)" != "$before" ] && [ "$SECONDS" -lt "$deadline" ]; do
        before=$(presses)
        sleep 1
    done
    presses
}

# One stack on each side (F10 swaps them with one pair of presses) and an item in a plain
# slot group of each side (F11 has something to exchange).
cat >"$work/keys.txt" <<'POSITION'
screen exchange
left slot 2: 3 x 25
right slot 5: 8 x 4
left item 5: 5
right item 9: 209
POSITION

rm -f "$ini"
"$wine_run" "$screen_exe" "Z:$work/keys.txt" "Z:$work/state.txt" >/dev/null 2>&1 &
pids+=($!)
run "$probe" pixels "Z:$work/keys.txt" 60
check "the practice screen is up" $?

"$wine_run" "$program" &
varnhold=$!
pids+=($varnhold)
run "$probe" started 30
check "Varnhold has started" $?
run "$probe" hotkeys
check "Varnhold holds F10 and F11" $?
focus_game
check "the game window has the keyboard focus" $?

xdotool keydown F10
sleep 1.5
xdotool keyup F10
wait_until 20 presses_at_least 2
n=$(settled_presses)
check "F10 held for 1.5 s runs one action (2 presses, got $n)" $([ "$n" = 2 ]; echo $?)

xdotool key F10
sleep 0.4
xdotool key F10
wait_until 20 presses_at_least 6
n=$(settled_presses)
check "two separate F10 presses run two actions (6 presses in all, got $n)" $([ "$n" = 6 ]; echo $?)

before=$(presses)
xdotool key F11
wait_until 20 presses_at_least $((before + 1))
check "F11 runs the artifact exchange" $?

close_varnhold $varnhold
check "Varnhold closes" $?
check "the settings file was written at close" $([ -f "$ini" ]; echo $?)

# F10 already held by another program.
"$wine_run" "$probe" hold-f10 300 >"$work/hold.log" 2>&1 &
pids+=($!)
wait_until 60 grep -q held "$work/hold.log"
check "another program holds F10" $?
"$wine_run" "$program" &
varnhold=$!
pids+=($varnhold)
run "$probe" box "Unable to assign <F10> as HotKey!" 30 >"$work/box.log"
rc=$?
check "the message box, $(cat "$work/box.log")" $rc
run "$probe" started 30
check "Varnhold runs on after the box" $?
run "$probe" no-box
check "the message box showed once" $?
focus_game
check "the game window is in front again after the box" $?
before=$(presses)
xdotool key F11
wait_until 20 presses_at_least $((before + 1))
check "F11 still works" $?
n=$(settled_presses)
xdotool key F10
sleep 1
check "F10 goes to the program that holds it" $([ "$(settled_presses)" = "$n" ]; echo $?)
close_varnhold $varnhold
check "Varnhold closes" $?

echo "$failures failure(s)"
[ "$failures" = 0 ]
