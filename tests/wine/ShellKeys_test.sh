#!/usr/bin/env bash
# F10 and F11 pressed as a player presses them, through the X display Wine runs on, against
# the real Varnhold.exe and the practice screen: F11 runs the artifact exchange and the
# settings are written at close; with F10 held by another program the message box shows once,
# F11 still works and F10 goes to that program. (A held F10 and two separate presses are the
# key-passing test's cases.)
# Run as: bash ShellKeys_test.sh <build-dir> <source-dir> with DISPLAY and WINEPREFIX set.
#
# Nothing is waited out: each key is followed until its effect shows (the presses arrive, the
# other program reports F10), and Varnhold is then closed; its close queues behind every
# hotkey, so the presses counted after it has exited are all the key brought.
set -uo pipefail
source "$(dirname "$0")/preamble.sh"
state=$work/state.txt
position=$work/keys.txt

# The presses F11 makes on the screen as it is now, worked out on the model.
f11_presses() {
  "$run" "$probe" state >/dev/null 2>&1
  "$run" "$probe" expect "Z:$state" 2 >"$log" 2>&1
  tr -d '\r' <"$log"
}
# close_varnhold PID: closes Varnhold; false when it had to be ended by its process id.
close_varnhold() {
  "$run" "$probe" close Varnhold 20 >/dev/null 2>&1
  stop_program "$1"
}
focus_game() { focus_window "$title" "$probe" "$run"; }
check() { report "$1" "$([ "$2" = 0 ] || echo failed)"; }

# One stack on each side and an item in a plain slot group of each side, so that F11 has
# something to exchange.
cat >"$position" <<'POSITION'
screen exchange
left slot 2: 3 x 25
right slot 5: 8 x 4
left item 5: 5
right item 9: 209
POSITION

rm -f "$ini"
"$run" "$screen_exe" "Z:$position" "Z:$state" >/dev/null 2>&1 &
pids+=($!)
"$run" "$probe" pixels "Z:$position" 60 >"$log" 2>&1
check "the practice screen is up" $?

"$run" "$varnhold" >/dev/null 2>&1 &
varnhold_pid=$!
pids+=("$varnhold_pid")
varnhold_ready "$probe" "$run" "$log"
check "Varnhold has started and holds F10 and F11 ($(tr -d '\r' <"$log"))" $?
focus_game
check "the game window has the keyboard focus" $?

want=$(f11_presses)
xdotool key F11
wait_until 20 press_count_reaches "$want"
close_varnhold "$varnhold_pid"
check "Varnhold closes" $?
n=$(press_count)
check "F11 runs the artifact exchange ($want presses, got $n)" "$([ "$want" -gt 0 ] && [ "$n" = "$want" ]; echo $?)"
check "the settings file was written at close" "$([ -f "$ini" ]; echo $?)"

# F10 already held by another program.
"$run" "$probe" hold-f10 300 >"$work/hold.log" 2>&1 &
pids+=($!)
wait_until 60 grep -q held "$work/hold.log"
check "another program holds F10" $?
"$run" "$varnhold" >/dev/null 2>&1 &
varnhold_pid=$!
pids+=("$varnhold_pid")
"$run" "$probe" box "Unable to assign <F10> as HotKey!" 30 >"$log" 2>&1
check "the message box, $(tr -d '\r' <"$log")" $?
"$run" "$probe" started 30 >"$log" 2>&1
check "Varnhold runs on after the box" $?
"$run" "$probe" no-box >/dev/null 2>&1
check "the message box showed once" $?
focus_game
check "the game window is in front again after the box" $?
before=$(press_count)
want=$(f11_presses)
xdotool key F11
wait_until 20 press_count_reaches $((before + want))
check "F11 still works" $?
xdotool key F10
wait_until 20 grep -q '^F10' "$work/hold.log"
check "F10 goes to the program that holds it" $?
close_varnhold "$varnhold_pid"
check "Varnhold closes" $?
n=$(press_count)
check "and F10 made no press there ($((before + want)) presses in all, got $n)" "$([ "$n" = $((before + want)) ]; echo $?)"

echo "$failed failure(s)"
[ "$failed" = 0 ]
