#!/usr/bin/env bash
# Keys typed into another program while an action waits are not held up by Varnhold's
# keyboard hook, which runs on the action's thread. The longest wait of an action is the look
# after presses the game threw away: the screen is read again for 2.5 s before the action
# tells no change seen. Windows holds every key typed meanwhile until the hook answers, and
# removes a hook that keeps a key past LowLevelHooksTimeout (at most about a second): so keys
# are typed into another program during that wait, and each must reach it promptly.
# Run as: bash HookDuringAction_test.sh <build-dir> <source-dir>, with DISPLAY and WINEPREFIX
# set.
set -uo pipefail
source "$(dirname "$0")/preamble.sh"
state=$work/state.txt
other_log=$work/other.txt
tray_log=$work/tray.txt
# The most a typed key may wait for the hook, from the keyboard to the program: far below
# LowLevelHooksTimeout, far above a hook answered at once on a busy machine. A hook left
# waiting for the action holds a key until the action ends or Wine gives up on it (2 s).
most_ms=300
keys=6

# The practice screen throws away every press, as a wrapper does until it has the mouse; the
# other program and the stand-in notification area beside it.
"$run" "$probe" tray "Z:$tray_log" 600 >/dev/null 2>&1 &
pids+=($!)
beside_other_program single-stacks.txt --ignore-presses
wait_line "$tray_log" '^ready' 30 || { echo "FAIL the stand-in notification area did not start"; exit 1; }

start_varnhold
focus_window "$other_title" "$probe" "$run" || { echo "FAIL the other program never became the foreground window"; exit 1; }

told() { grep -c 'F10: no change seen after the first clicks' "$tray_log"; }
# presses_arrived: the practice screen has received the action's first press.
presses_arrived() {
  "$run" "$probe" state >/dev/null 2>&1
  sed -n 's/^# presses at client points://p' "$state" | grep -q ,
}

# One try: F10's action is started (its message posted, as a key press posts it, while the
# other program keeps the keyboard); once its first press has arrived, keys are typed into the
# other program. They count only if the action had not ended when the last was typed: a
# machine so slow that it had is given another try.
during=0
for try in 1 2 3; do
  before=$(told)
  mark=$(wc -l <"$other_log")
  "$run" "$probe" hotkey 1 || { echo "FAIL Varnhold's window was not found to post F10 to"; exit 1; }
  wait_until 20 presses_arrived || { echo "FAIL the action's presses never reached the practice screen"; exit 1; }
  xdotool key --delay 50 $(printf 'a %.0s' $(seq $keys))
  [ "$(told)" -eq "$before" ] && during=1
  wait_until 30 eval '[ "$(told)" -gt "$before" ]' ||
    { echo "FAIL the action never told no change seen after its presses: $(tail -c 300 "$tray_log" | tr '\n' '|')"; exit 1; }
  wait_until 20 eval '[ "$(tail -n +"$((mark + 1))" "$other_log" | grep -c "^vk41:down")" -ge $keys ]' ||
    { echo "FAIL only $(tail -n +"$((mark + 1))" "$other_log" | grep -c '^vk41:down') of $keys keys reached the other program"; exit 1; }
  [ $during -eq 1 ] && break
done
[ $during -eq 1 ] || { echo "FAIL in three tries the action ended before the keys were typed"; exit 1; }

waits=$(tail -n +"$((mark + 1))" "$other_log" | sed -n 's/^waited \([0-9]*\).*/\1/p' | tr '\n' ' ')
longest=$(tr ' ' '\n' <<<"$waits" | sort -n | tail -n1)
report "$keys keys typed into another program during the action's look at ignored presses each reach it within $most_ms ms (waited: ${waits}ms)" \
  "$([ "${longest:-99999}" -le $most_ms ] || echo "the longest waited $longest ms")"

"$run" "$probe" close Varnhold 20 >/dev/null 2>&1
stop_program "$varnhold_pid" || report "Varnhold.exe exits on close" "it had to be ended"
[ $failed -eq 0 ]
