#!/usr/bin/env bash
# A key typed into another program while an action solves the colours of a smoothed picture
# reaches that program at once. Before its first click, an action on a picture smoothed by
# Catmull-Rom solves every colour it needs (F2 on full armies and equipment, fitted at 1.8:
# about a tenth of a second and more on a busy machine) and answers no message meanwhile;
# Windows holds every key typed anywhere until Varnhold's keyboard hook has answered, so a hook
# that shared the action's thread would hold the key until the first click. The key must
# reach the other program before the action's first click reaches the game.
# Run as: bash HookDuringSolving_test.sh <build-dir> <source-dir>, with DISPLAY and WINEPREFIX
# set.
set -uo pipefail
source "$(dirname "$0")/preamble.sh"
state=$work/state.txt
other_log=$work/other.txt

other_left=1460
beside_other_program full-equipment.txt --client 1440x1080 --scale fit --smooth
start_varnhold
focus_window "$other_title" "$probe" "$run" || { echo "FAIL the other program never became the foreground window"; exit 1; }

# press_ticks: when each press the practice screen received came (GetTickCount).
press_ticks() {
  "$run" "$probe" state >/dev/null 2>&1
  sed -n 's/^# press ticks: *//p' "$state"
}
keys_down() { tail -n +"$((mark + 1))" "$other_log" | grep -c '^vk41:down'; }

# One try: F2's action is started (its message posted, as a key press posts it, while the other
# program keeps the keyboard) and a key is typed into the other program at once. It counts
# only if the key was typed before the action's first click came, that is while it solved:
# a machine so slow to start xdotool that it was not is given another try. Each try's action
# exchanges both heroes, so the next one solves a picture new to it again.
counted=0
for try in 1 2 3; do
  before=$(press_ticks | wc -w)
  mark=$(wc -l <"$other_log")
  "$run" "$probe" hotkey 7 || { echo "FAIL Varnhold's window was not found to post F2 to"; exit 1; }
  xdotool key a
  wait_until 20 eval '[ "$(keys_down)" -ge 1 ]' || { echo "FAIL the key never reached the other program"; exit 1; }
  wait_until 30 eval '[ "$(press_ticks | wc -w)" -gt "$before" ]' ||
    { echo "FAIL the action's clicks never reached the practice screen"; exit 1; }
  first=$(press_ticks | tr ' ' '\n' | sed -n "$((before + 1))p")
  line=$(tail -n +"$((mark + 1))" "$other_log" | tr -d '\r' | grep -m1 '^waited ')
  waited=$(sed -n 's/^waited \([0-9]*\) at .*/\1/p' <<<"$line")
  arrived=$(sed -n 's/^waited [0-9]* at \([0-9]*\)/\1/p' <<<"$line")
  typed=$((arrived - waited))
  # Every press of the action is in before the next try looks at the ticks.
  wait_until 30 eval '[ "$(press_ticks | wc -w)" -ge "$((before + 50))" ]' ||
    { echo "FAIL the action's 50 clicks never all reached the practice screen ($(press_ticks | wc -w) of $((before + 50)))"; exit 1; }
  if [ "$typed" -lt "$first" ]; then
    counted=1
    break
  fi
done
[ $counted -eq 1 ] || { echo "FAIL in three tries the key was never typed before the action's first click"; exit 1; }
report "a key typed while F2 solves its colours reaches the other program before the first click (typed at $typed, arrived after $waited ms, first click at $first)" \
  "$([ "$arrived" -lt "$first" ] || echo "it arrived $((arrived - first)) ms after the first click")"

"$run" "$probe" close Varnhold 20 >/dev/null 2>&1
stop_program "$varnhold_pid" || report "Varnhold.exe exits on close" "it had to be ended"
[ $failed -eq 0 ]
