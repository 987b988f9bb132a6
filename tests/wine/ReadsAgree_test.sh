#!/usr/bin/env bash
# The game view's two ways of reading agree: every probe point of the practice screen reads
# the same pixel by pixel as from one copy of the area around them, in every way the screen
# can draw its colours. Run as: bash ReadsAgree_test.sh <build-dir> <source-dir> with DISPLAY
# and WINEPREFIX from the caller.
set -uo pipefail
source "$(dirname "$0")/preamble.sh"
position=$positions/full-equipment.txt

# The practice screen's options for each way of drawing its colours, and a larger client
# area with the screen centred (none: today's exact colours at 800 x 600).
modes=("" "--colours shift" "--colours true" "--client 1366x768 --colours true")
for options in "${modes[@]}"; do
  # shellcheck disable=SC2086  # the options are words
  "$run" "$screen_exe" $options "Z:$position" >/dev/null 2>&1 &
  screen_pid=$!
  pids+=("$screen_pid")
  problem=
  # shellcheck disable=SC2086
  "$run" "$probe" $options agree 30 >"$log" 2>&1 || problem="$(tr -d '\r' <"$log")"
  report "${options:-exact colours}" "$problem"
  "$run" "$probe" close "$title" 20 >/dev/null 2>&1
  stop_program "$screen_pid"
done
echo "$(( ${#modes[@]} - failed )) passed, $failed failed"
[ "$failed" -eq 0 ]
