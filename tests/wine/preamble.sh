# Sourced first by each Wine test script, which runs as: bash <name>_test.sh <build-dir>
# <source-dir>, with DISPLAY and WINEPREFIX from the caller (scripts/test.sh). Names the
# programs and positions, makes a work folder, keeps the settings file as it was, ends every
# program whose process id is added to `pids` (also when the script fails or is stopped),
# and reports each case.
build=$1
source=$2
: "${DISPLAY:?needs DISPLAY}" "${WINEPREFIX:?needs WINEPREFIX}"

run=$source/scripts/wine-run
screen_exe=$build/practice/PracticeScreen.exe
probe=$build/tests/wine/PracticeProbe.exe
varnhold=$build/Varnhold.exe
positions=$source/practice/positions
title="Heroes of Might and Magic III"
ini=$WINEPREFIX/drive_c/windows/Varnhold.ini
# Output of Wine programs goes through files: a Wine program may start the prefix's server,
# which would keep a command substitution's pipe open after the program itself has ended.
work=$(mktemp -d)
log=$work/log.txt
failed=0
pids=()

saved_ini=
if [ -f "$ini" ]; then
  saved_ini=$work/Varnhold.ini.saved
  cp "$ini" "$saved_ini"
fi
preamble_cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  if [ -n "$saved_ini" ]; then cp "$saved_ini" "$ini"; else rm -f "$ini"; fi
  rm -rf "$work"
}
trap preamble_cleanup EXIT

for f in "$screen_exe" "$probe" "$varnhold"; do
  [ -f "$f" ] || { echo "FAIL missing $f"; exit 1; }
done
command -v xdotool >/dev/null || { echo "FAIL xdotool is missing (scripts/setup.sh installs it)"; exit 1; }
# shellcheck source=../../scripts/waits.sh
source "$source/scripts/waits.sh"

# ask_probe ARG...: the practice probe asked ARG..., its answer in $log and its status
# returned. Every answer of the probe's has words; a probe that ended without one never got
# to answer (seen once on a busy machine), so it is asked once more, and a second silence
# is told with its exit status.
ask_probe() {
  local status
  "$run" "$probe" "$@" >"$log" 2>&1
  status=$?
  if [ $status -ne 0 ] && [ ! -s "$log" ]; then
    "$run" "$probe" "$@" >"$log" 2>&1
    status=$?
    [ -s "$log" ] || echo "no answer (the probe ended with status $status, twice)" >"$log"
  fi
  return $status
}

# report NAME PROBLEM: one case's line, "ok" when PROBLEM is empty; failures are counted.
report() {
  if [ -z "$2" ]; then
    echo "ok   $1"
  else
    echo "FAIL $1: $2"
    failed=$((failed + 1))
  fi
}

# The F10 and F11 cases that the tables of setups run on every setup: the positions, and the
# presses the plain 800 x 600 screen gets on them, in the screen's own coordinates.
f10_position=full-armies-same-pairs.txt
f10_presses="542,145 124,145 160,145 578,145 232,145 650,145 268,145 686,145 304,145 722,145
   88,145 542,145 506,145 88,145 542,145 506,145 196,145 542,145 614,145 196,145 542,145 614,145"
f11_position=marker-items.txt
f11_presses="680,200 250,200 300,200 732,200 305,240 737,240"

# presses_in STATE: the presses the state file lists, "x,y x,y ...".
presses_in() {
  sed -n 's/^press \([0-9-]*\) \([0-9-]*\)$/\1,\2/p' "$1" | tr '\n' ' ' | sed 's/ $//'
}

# press_count: how many presses the practice screen has received, from the state file it
# writes to $state on request; press_count_reaches N: at least N.
press_count() {
  "$run" "$probe" state >/dev/null 2>&1
  grep -c '^press ' "$state" 2>/dev/null || true
}
press_count_reaches() { [ "$(press_count)" -ge "$1" ]; }

# stop_program PID: waits up to 20 s for the program to end after its close was asked for,
# then ends it by its process id; false when it had to be ended.
stop_program() {
  wait_exit "$1" 20 && return 0
  kill "$1" 2>/dev/null
  wait_exit "$1" 20
  return 1
}

# beside_other_program POSITION [SCREEN-OPTION...]: the practice screen on POSITION, writing its
# state to $state, and beside it another program, a plain window titled $other_title that
# writes every key message it gets to $other_log (a window read under another shows the
# pixels of the one on top), at $other_left (right of an 800 x 600 screen unless a larger
# client area asks for more); returns once both are up, and ends the script if either is not.
other_title="Another program"
other_left=830
beside_other_program() {
  local position=$1
  shift
  "$run" "$screen_exe" "$@" "Z:$positions/$position" "Z:$state" >/dev/null 2>&1 &
  pids+=($!)
  "$run" "$probe" keys "$other_title" "$other_left" >"$other_log" 2>&1 &
  pids+=($!)
  "$run" "$probe" "$@" pixels "Z:$positions/$position" 60 >"$log" 2>&1 ||
    { echo "FAIL the practice screen does not show the model's colours: $(cat "$log")"; exit 1; }
  wait_until 60 grep -q '^ready' "$other_log" || { echo "FAIL the other program's window never opened"; exit 1; }
}

# start_varnhold: Varnhold.exe with the English edition chosen, its process id in
# $varnhold_pid; returns once it is ready, and ends the script if it is not.
start_varnhold() {
  printf '800\r\n0\r\n1\r\n' >"$ini"
  "$run" "$varnhold" >/dev/null 2>&1 &
  varnhold_pid=$!
  pids+=("$varnhold_pid")
  varnhold_ready "$probe" "$run" "$log" || { echo "FAIL Varnhold.exe is not ready: $(cat "$log")"; exit 1; }
}
