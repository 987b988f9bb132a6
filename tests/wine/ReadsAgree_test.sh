#!/usr/bin/env bash
# The game view's two ways of reading agree: every probe point of the practice screen reads
# the same pixel by pixel as from one copy of the area around them, in every way the screen
# can draw its colours. Run as: bash ReadsAgree_test.sh <build-dir> <source-dir> with DISPLAY
# and WINEPREFIX from the caller.
set -uo pipefail
build=$1
source=$2
: "${DISPLAY:?needs DISPLAY}" "${WINEPREFIX:?needs WINEPREFIX}"
run=$source/scripts/wine-run
screen_exe=$build/practice/PracticeScreen.exe
probe=$build/practice/PracticeProbe.exe
position=$source/practice/positions/full-equipment.txt
title="Heroes of Might and Magic III"
failed=0
screen_pid=
log=$(mktemp)

# Output goes through a file: a Wine program may start the prefix's server, which would
# keep a command substitution's pipe open after the program itself has ended.
cleanup() {
  [ -n "$screen_pid" ] && kill "$screen_pid" 2>/dev/null
  rm -f "$log"
}
trap cleanup EXIT

# The practice screen's options for each way of drawing its colours, and a larger client
# area with the screen centred (none: today's exact colours at 800 x 600).
modes=("" "--colours shift" "--colours true" "--client 1366x768 --colours true")
for options in "${modes[@]}"; do
  # shellcheck disable=SC2086  # the options are words
  "$run" "$screen_exe" $options "Z:$position" >/dev/null 2>&1 &
  screen_pid=$!
  # shellcheck disable=SC2086
  if "$run" "$probe" $options agree 30 >"$log" 2>&1; then
    echo "ok   ${options:-exact colours}: $(tr -d '\r' <"$log")"
  else
    echo "FAIL ${options:-exact colours}: $(tr -d '\r' <"$log")"
    failed=$((failed + 1))
  fi
  "$run" "$probe" close "$title" 20 >/dev/null 2>&1 || kill "$screen_pid" 2>/dev/null
  wait "$screen_pid" 2>/dev/null
  screen_pid=
done
echo "$(( ${#modes[@]} - failed )) passed, $failed failed"
[ "$failed" -eq 0 ]
