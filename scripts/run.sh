#!/usr/bin/env bash
# The run command: installs what is missing, builds the 64-bit Windows programs, and starts the
# practice exchange screen and Varnhold beside it under Wine.
#   scripts/run.sh [--title T] [--client WxH] [--colours exact|shift|true]
#                  [--scale fit|stretch] [--mapping centre|edge] [--smooth] [--overlay]
#                  [position-file]      (default: practice/positions/demo.txt)
# The options show the practice screen as the game looks on other setups: another window
# title ("\xNN" for a byte, e.g. of a Windows-1251 title), a larger client area with the
# screen centred in it, colours widened by a shift or drawn as true colours; the screen
# scaled to the client area as graphics wrappers show it (fitted with bars or stretched),
# with either pixel mapping or smoothed, and drawn by an overlay window over a black one.
# On a working display ($DISPLAY) you press F10 and F11 yourself; closing the practice screen
# ends the run. Without one, the run uses its own Xvfb, presses F10 and then F11 itself, and
# saves a screenshot before and after each (their folder is printed at the end).
# VARNHOLD_BUILD picks the build tree (default build/), VARNHOLD_PREFIX the Wine prefix
# (default <build>/wineprefix-run, kept between runs).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VARNHOLD_BUILD:-$root/build}
title="Heroes of Might and Magic III"
options=()
while [ $# -gt 0 ]; do
  case $1 in
    --smooth|--overlay)
      options+=("$1")
      shift ;;
    --title|--client|--colours|--scale|--mapping)
      [ $# -ge 2 ] || { echo "$1 needs a value" >&2; exit 2; }
      options+=("$1" "$2")
      [ "$1" = --title ] && title=$2
      shift 2 ;;
    -*) echo "usage: scripts/run.sh [--title T] [--client WxH] [--colours exact|shift|true]" \
             "[--scale fit|stretch] [--mapping centre|edge] [--smooth] [--overlay] [position-file]" >&2
        exit 2 ;;
    *) break ;;
  esac
done
position=$(realpath "${1:-$root/practice/positions/demo.txt}")

[ -x "$root/scripts/setup.sh" ] && "$root/scripts/setup.sh"
echo "Building the Windows programs in $build/win64 ..."
cmake -S "$root" -B "$build/win64" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-x86_64.cmake" >/dev/null
cmake --build "$build/win64" -j"$(nproc)" --target Varnhold PracticeScreen PracticeProbe >/dev/null

run=$root/scripts/wine-run
win=$build/win64
probe() { "$run" "$win/practice/PracticeProbe.exe" "${options[@]}" "$@"; }

# shellcheck source=xwine-env.sh
source "$root/scripts/xwine-env.sh"
headless=1
if [ -n "${DISPLAY:-}" ] && xdotool getdisplaygeometry >/dev/null 2>&1; then
  headless=0
fi
shots=
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ $headless -eq 1 ]; then xwine_stop; fi
}
trap finish EXIT
if [ $headless -eq 1 ]; then
  echo "No usable display: running on a private Xvfb and pressing the keys here."
  xwine_start_xvfb
fi

prefix=${VARNHOLD_PREFIX:-$build/wineprefix-run}
[ -f "$prefix/system.reg" ] || echo "Creating the Wine prefix $prefix (once) ..."
xwine_use_prefix "$prefix"

state=$(mktemp -d)/state.txt
"$run" "$win/practice/PracticeScreen.exe" "${options[@]}" "Z:$position" "Z:$state" >/dev/null 2>&1 &
screen_pid=$!
pids+=("$screen_pid")
probe pixels "Z:$position" 30 >/dev/null || { echo "The practice screen did not come up." >&2; exit 1; }
"$run" "$win/Varnhold.exe" >/dev/null 2>&1 &
varnhold_pid=$!
pids+=("$varnhold_pid")
{ probe started 30 && probe hotkeys; } >/dev/null || { echo "Varnhold did not take F10 and F11." >&2; exit 1; }

if [ $headless -eq 0 ]; then
  echo "The practice screen (\"$title\") and Varnhold (in the notification area) are running."
  echo "Click the practice screen's title bar so it has the keyboard (under Wine the hotkeys reach"
  echo "Varnhold only while a Wine window has it), then press F10 (armies) or F11 (artifacts)."
  echo "Close the practice screen to end."
  while kill -0 "$screen_pid" 2>/dev/null; do sleep 0.5; done
  probe close Varnhold 20 >/dev/null || true
  exit 0
fi

shots=$build/screenshots
mkdir -p "$shots"
snap() { import -window "$window" "$shots/$1.png"; echo "  $shots/$1.png"; }

# Each key: the presses Varnhold must make are worked out on the model from what the screen
# shows; the screenshot after is taken once all of them have arrived and the screen shows
# exactly the resulting position.
# The practice screen's own window: an overlay beside it has no title.
window=$(xdotool search --onlyvisible --pid "$screen_pid" --name . | head -n1)
presses_so_far=0
step=0
echo "Screenshots:"
for key in F10 F11; do
  hotkey=1
  [ $key = F11 ] && hotkey=2
  probe state >/dev/null
  expected=$(probe expect "Z:$state" $hotkey | tr -d '\r')
  step=$((step + 1))
  snap "$step-before-$key"
  xdotool windowfocus --sync "$window"
  xdotool key $key
  deadline=$((SECONDS + 30))
  while :; do
    probe state >/dev/null
    got=$(grep -c '^press ' "$state" || true)
    [ "$got" -ge $((presses_so_far + expected)) ] && break
    if [ $SECONDS -ge $deadline ]; then
      echo "$key: $((got - presses_so_far)) of $expected presses arrived." >&2
      exit 1
    fi
    sleep 0.1
  done
  probe pixels "Z:$state" 10 >/dev/null || true
  presses_so_far=$got
  step=$((step + 1))
  snap "$step-after-$key"
  echo "  ($key: $expected presses)"
done
faults=$(grep -c '^fault ' "$state" || true)
echo "Done: F10 and F11 made $presses_so_far presses on the practice screen, $faults faults."
echo "Screenshots are in $shots"
probe close Varnhold 20 >/dev/null || true
probe close "$title" 20 >/dev/null || true
