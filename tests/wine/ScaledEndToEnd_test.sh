#!/usr/bin/env bash
# F10 and F11 end to end on the practice screen shown as graphics wrappers show the game:
# scaled to the client area (fitted with bars or stretched, either pixel mapping), smoothed
# by the wrapper's Catmull-Rom or bilinear filter,
# or drawn by an overlay window over a black surface. Real key presses (xdotool) reach one
# Varnhold.exe that stays up for every setup; each setup starts its own practice screen, gets
# F10 on one position, then F11 on another, and must end with exactly the presses and the
# position that the plain 800 x 600 screen gets. Also checks that the game view's two
# sources, the window and the screen copy, read the same colours while nothing covers the
# window. Run as: bash ScaledEndToEnd_test.sh <build-dir> <source-dir>, with DISPLAY and
# WINEPREFIX from the caller.
set -uo pipefail
source "$(dirname "$0")/preamble.sh"

printf '800\r\n0\r\n1\r\n' >"$ini"
"$run" "$varnhold" >/dev/null 2>&1 &
varnhold_pid=$!
pids+=("$varnhold_pid")
if ! varnhold_ready "$probe" "$run" "$log"; then
  echo "FAIL Varnhold.exe is not ready: $(cat "$log")"
  exit 1
fi

# press_key SCREEN_PID STATE KEY WANT: focuses the screen, presses KEY and waits until the
# state shows the WANT presses (none when WANT is empty: then until the key's release).
press_key() {
  local screen_pid=$1 state=$2 key=$3 want window
  want=$(echo $4)
  window=$(xdotool search --onlyvisible --pid "$screen_pid" --name "^$title\$" | head -n1)
  focus_window "$title" "$probe" "$run" "$window" || { echo "the practice screen never became the foreground window"; return 1; }
  xdotool key "$key"
  wait_line "$state" "^# keys released:.* $key" 20 || { echo "the practice screen never saw $key released"; return 1; }
  # The practice screen writes its state when asked: until it lists as many presses.
  "$run" "$probe" presses "Z:$state" "$(wc -w <<<"$want")" 20 >/dev/null 2>&1
  [ "$(presses_in "$state")" = "$want" ] ||
    { echo "after $key expected presses $want, got: $(presses_in "$state")"; return 1; }
}

# One setup: the practice screen's options; F10 on $f10_position, then F11 on
# $f11_position, each with the plain screen's presses and a clean end state.
setup_case() {
  local name=$1 state=$work/state.txt problem=
  shift
  rm -f "$state"
  "$run" "$screen_exe" "$@" "Z:$positions/$f10_position" "Z:$state" >/dev/null 2>&1 &
  local screen_pid=$!
  pids+=("$screen_pid")
  "$run" "$probe" "$@" pixels "Z:$positions/$f10_position" 30 >"$log" 2>&1 ||
    problem="the practice screen does not show the model's colours: $(cat "$log")"
  [ -z "$problem" ] && problem=$(press_key "$screen_pid" "$state" F10 "$f10_presses")
  if [ -z "$problem" ]; then
    "$run" "$probe" "$@" load "Z:$positions/$f11_position" >"$log" 2>&1 || problem="cannot load $f11_position: $(cat "$log")"
    [ -z "$problem" ] && problem=$(press_key "$screen_pid" "$state" F11 "$f11_presses")
  fi
  # The screen shows the end position at every probe, and took no press it refused.
  if [ -z "$problem" ] && "$run" "$probe" "$@" state >"$log" 2>&1; then
    grep -q '^fault ' "$state" && problem="faults: $(sed -n 's/^fault //p' "$state" | tr '\n' ';')"
    [ -z "$problem" ] && ! "$run" "$probe" "$@" pixels "Z:$state" 10 >"$log" 2>&1 &&
      problem="after the action the screen does not show the model's colours: $(cat "$log")"
  fi
  "$run" "$probe" close "$title" 20 >/dev/null 2>&1
  stop_program "$screen_pid"
  [ -z "$problem" ] && name="$name ($(sed -n 's/^# presses at client points: *//p' "$state" | wc -w) presses at client points)"
  report "$name" "$problem"
}

setup_case "fitted to 1024 x 768 (factor 1.28), centre mapping" --client 1024x768 --scale fit
setup_case "fitted to 1600 x 1200 (factor 2)" --client 1600x1200 --scale fit
setup_case "stretched to 1280 x 720 (1.6 x 1.2), centre mapping" --client 1280x720 --scale stretch
setup_case "stretched to 1280 x 720 (1.6 x 1.2), edge mapping" --client 1280x720 --scale stretch --mapping edge
setup_case "fitted to 1600 x 1200 (factor 2), smoothed by the wrapper's Catmull-Rom filter" \
  --client 1600x1200 --scale fit --smooth
# Bilinear at a factor that is not whole (the wrapper's at 2 is in DirectDraw_test.sh).
setup_case "fitted to 1800 x 1350 (factor 2.25), smoothed bilinearly" --client 1800x1350 --scale fit --bilinear
setup_case "fitted to 1024 x 768, edge mapping, drawn by an overlay over a black window" \
  --client 1024x768 --scale fit --mapping edge --overlay

# The window and the screen copy agree while nothing covers the window.
"$run" "$screen_exe" --client 1024x768 --scale fit "Z:$positions/demo.txt" >/dev/null 2>&1 &
screen_pid=$!
pids+=("$screen_pid")
problem=
"$run" "$probe" --client 1024x768 --scale fit sources 30 >"$log" 2>&1 || problem="they differ: $(cat "$log")"
report "the window and the screen copy read the same colours" "$problem"
"$run" "$probe" close "$title" 20 >/dev/null 2>&1
stop_program "$screen_pid"

"$run" "$probe" close Varnhold 20 >/dev/null 2>&1
stop_program "$varnhold_pid" || report "Varnhold.exe exits on close" "it had to be ended"
[ $failed -eq 0 ]
