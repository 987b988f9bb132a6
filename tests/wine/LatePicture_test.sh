#!/usr/bin/env bash
# A picture that shows the first clicks later than the action looks for them is never told
# "ignored", and is told as it was once it shows: the practice screen takes every press at once
# but shows it 4 s later, past the 2.5 s the action looks again. F10 on full armies clicks its
# first pair, sees no change at its last look and says so; Varnhold then goes on looking, with
# its window free, and once the picture shows that pair exchanged the tooltip and the
# notification become the stop part-way with its counts, with no advice to press again (a
# second press would swap the pair back).
# Run as: bash LatePicture_test.sh <build-dir> <source-dir>, with DISPLAY and WINEPREFIX set.
set -uo pipefail
source "$(dirname "$0")/preamble.sh"
state=$work/state.txt
tray_log=$work/tray.txt

"$run" "$probe" tray "Z:$tray_log" 600 >/dev/null 2>&1 &
pids+=($!)
"$run" "$screen_exe" --late-picture 4000 "Z:$positions/full-armies-same-pairs.txt" "Z:$state" >/dev/null 2>&1 &
pids+=($!)
"$run" "$probe" pixels "Z:$positions/full-armies-same-pairs.txt" 60 >"$log" 2>&1 ||
  { echo "FAIL the practice screen does not show the model's colours: $(cat "$log")"; exit 1; }
wait_line "$tray_log" '^ready' 30 || { echo "FAIL the stand-in notification area did not start"; exit 1; }
start_varnhold

no_change='^F10: no change seen after the first clicks$'
late='^F10: stopped after 2 of 22 clicks, the first clicks showed late$'
late_notice='^notice The first clicks showed late: F10: stopped after 2 of 22 clicks, the first clicks showed late\. The game took the first clicks; Varnhold made no more, so the rest is as it was\. Look at both heroes\.$'
"$run" "$probe" hotkey 1 || { echo "FAIL Varnhold's window was not found to post F10 to"; exit 1; }
wait_until 30 grep -q "$no_change" "$tray_log" ||
  { echo "FAIL the tooltip never said no change was seen: $(tr '\n' '|' <"$tray_log" | tail -c 400)"; exit 1; }
report "the first pair clicked, a picture 4 s late is told as no change seen, never as ignored" \
  "$(grep -q 'ignored' "$tray_log" && echo "the tray was told: $(grep 'ignored' "$tray_log" | head -n1)")"
report "the game got the first pair's two clicks and no more" \
  "$([ "$(press_count)" -eq 2 ] || echo "it got $(press_count)")"
wait_until 30 grep -q "$late" "$tray_log" ||
  { echo "FAIL the tooltip never became the stop part-way: $(tr '\n' '|' <"$tray_log" | tail -c 400)"; exit 1; }
report "once the picture shows the first pair exchanged, the tooltip tells the stop part-way with its counts" ""
wait_until 10 grep -q "$late_notice" "$tray_log"
report "and so does a notification that replaces the advice to press again" \
  "$(grep -q "$late_notice" "$tray_log" || echo "its notifications: $(grep '^notice' "$tray_log" | tr '\n' '|')")"

"$run" "$probe" close Varnhold 20 >/dev/null 2>&1
stop_program "$varnhold_pid" || report "Varnhold.exe exits on close" "it had to be ended"
[ $failed -eq 0 ]
