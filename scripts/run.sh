#!/usr/bin/env bash
# The run command: installs what is missing, builds the 64-bit Windows programs, and starts the
# practice exchange screen and Varnhold beside it under Wine.
#   scripts/run.sh [--title T] [--client WxH] [--colours exact|shift|true]
#                  [--scale fit|stretch] [--mapping centre|edge] [--smooth|--bilinear] [--overlay]
#                  [--ddraw] [--wrapper SETTINGS]
#                  [position-file]      (default: practice/positions/demo.txt)
# The options show the practice screen as the game looks on other setups: another window
# title ("\xNN" for a byte, e.g. of a Windows-1251 title), a larger client area with the
# screen centred in it, colours widened by a shift or drawn as true colours; the screen
# scaled to the client area as graphics wrappers show it (fitted with bars or stretched),
# with either pixel mapping or smoothed, and drawn by an overlay window over a black one.
# --ddraw draws it as the game does, through DirectDraw (the 32-bit practice screen, Wine's
# own DirectDraw); --wrapper shows that through the wrapper cnc-ddraw (scripts/build-wrapper.sh
# builds it), with its ddraw.ini settings given as "key=value,key=value", e.g.
# --wrapper "renderer=opengl,shader=Nearest neighbor,windowed=true,width=1600,height=1200";
# the wrapper passes clicks on only after a first click into its window.
# On a working display ($DISPLAY) you press the keys yourself; closing the practice screen
# ends the run. Without one, the run uses its own Xvfb, presses each action's key itself (as
# Varnhold's window shows it) one after another in the action table's order, and saves a
# screenshot before and after each (their folder is printed at the end).
# VARNHOLD_BUILD picks the build tree (default build/), VARNHOLD_PREFIX the Wine prefix
# (default <build>/wineprefix-run, kept between runs).
set -Eeuo pipefail
# A step that fails ends the run; it says which, rather than ending without a word (also a
# step inside a function, hence -E).
trap 'echo "run.sh: stopped at line $LINENO, where this failed: $BASH_COMMAND" >&2' ERR
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VARNHOLD_BUILD:-$root/build}
title="Heroes of Might and Magic III"
options=()
ddraw=0
wrapper=
while [ $# -gt 0 ]; do
  case $1 in
    --smooth|--bilinear|--overlay)
      options+=("$1")
      shift ;;
    --ddraw)
      ddraw=1
      shift ;;
    --wrapper)
      [ $# -ge 2 ] || { echo "$1 needs a value" >&2; exit 2; }
      ddraw=1
      wrapper=$2
      shift 2 ;;
    --title|--client|--colours|--scale|--mapping)
      [ $# -ge 2 ] || { echo "$1 needs a value" >&2; exit 2; }
      options+=("$1" "$2")
      [ "$1" = --title ] && title=$2
      shift 2 ;;
    -*) echo "usage: scripts/run.sh [--title T] [--client WxH] [--colours exact|shift|true]" \
             "[--scale fit|stretch] [--mapping centre|edge] [--smooth|--bilinear] [--overlay] [--ddraw]" \
             "[--wrapper SETTINGS] [position-file]" >&2
        exit 2 ;;
    *) break ;;
  esac
done
position=$(realpath "${1:-$root/practice/positions/demo.txt}")
# shellcheck source=machine.sh
source "$root/scripts/machine.sh"
if [ $ddraw -eq 1 ] && [ "$(machine_runs_32bit)" != yes ]; then
  if [ -n "$wrapper" ]; then machine_cannot_run_32bit "--wrapper" >&2; else machine_cannot_run_32bit "--ddraw" >&2; fi
  exit 1
fi

[ -x "$root/scripts/setup.sh" ] && "$root/scripts/setup.sh"
echo "Building the Windows programs in $build/win64 ..."
cmake -S "$root" -B "$build/win64" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-x86_64.cmake" >/dev/null
cmake --build "$build/win64" -j"$(nproc)" --target Varnhold PracticeScreen PracticeProbe >/dev/null
screen_exe=$build/win64/practice/PracticeScreen.exe
if [ $ddraw -eq 1 ]; then
  # The game and its wrapper are 32-bit programs, so the practice screen that stands in for
  # it through DirectDraw is too.
  echo "Building the 32-bit practice screen in $build/win32 ..."
  cmake -S "$root" -B "$build/win32" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
  cmake --build "$build/win32" -j"$(nproc)" --target PracticeScreen >/dev/null
  screen_exe=$build/win32/practice/PracticeScreen.exe
  [ -z "$wrapper" ] || wrapper_dll=$("$root/scripts/build-wrapper.sh" "$build")
fi

run=$root/scripts/wine-run
win=$build/win64
probe_exe=$win/tests/wine/PracticeProbe.exe
probe() { "$run" "$probe_exe" "${options[@]}" "$@"; }

# shellcheck source=xwine-env.sh
source "$root/scripts/xwine-env.sh"
# shellcheck source=waits.sh
source "$root/scripts/waits.sh"
headless=1
if [ -n "${DISPLAY:-}" ] && xdotool getdisplaygeometry >/dev/null 2>&1; then
  headless=0
fi
shots=
pids=()
work=
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ $headless -eq 1 ]; then xwine_stop; fi
  [ -n "$work" ] && rm -rf "$work"
}
trap finish EXIT
if [ $headless -eq 1 ]; then
  echo "No usable display: running on a private Xvfb and pressing the keys here."
  xwine_start_xvfb
fi

prefix=${VARNHOLD_PREFIX:-$build/wineprefix-run}
[ -f "$prefix/system.reg" ] || echo "Creating the Wine prefix $prefix (once) ..."
xwine_use_prefix "$prefix"
# On its own Xvfb the run owns the prefix's server and stops it at the end; on a display of
# the player's the server is left to end as usual.
[ $headless -eq 1 ] && xwine_keep_server

work=$(mktemp -d)
state=$work/state.txt
log=$work/log.txt
screen_options=("${options[@]}")
overrides=$WINEDLLOVERRIDES
if [ $ddraw -eq 1 ]; then
  # The screen in a folder of its own, where the wrapper's ddraw.dll and ddraw.ini lie beside
  # it as they do beside the game.
  mkdir -p "$work/game"
  cp "$screen_exe" "$work/game/PracticeScreen.exe"
  screen_exe=$work/game/PracticeScreen.exe
  screen_options+=(--ddraw)
  overrides="ddraw=b;$overrides"
  if [ -n "$wrapper" ]; then
    cp "$wrapper_dll" "$work/game/ddraw.dll"
    { echo "[ddraw]"; echo "savesettings=0"; tr ',' '\n' <<<"$wrapper"; } >"$work/game/ddraw.ini"
    overrides="ddraw=n,b;$WINEDLLOVERRIDES"
  fi
fi
WINEDLLOVERRIDES=$overrides "$run" "$screen_exe" "${screen_options[@]}" "Z:$position" "Z:$state" >/dev/null 2>&1 &
screen_pid=$!
pids+=("$screen_pid")
# Through DirectDraw the picture may be scaled by the wrapper: it is up once Varnhold's own
# look at the game finds the exchange screen.
if [ $ddraw -eq 1 ]; then
  probe found 60 >"$log" 2>&1 || { echo "The practice screen did not come up: $(cat "$log")" >&2; exit 1; }
else
  probe pixels "Z:$position" 30 >"$log" 2>&1 || { echo "The practice screen did not come up: $(cat "$log")" >&2; exit 1; }
fi
"$run" "$win/Varnhold.exe" >/dev/null 2>&1 &
varnhold_pid=$!
pids+=("$varnhold_pid")
varnhold_ready "$probe_exe" "$run" "$log" || { echo "Varnhold is not ready: $(cat "$log")" >&2; exit 1; }

if [ $headless -eq 0 ]; then
  echo "The practice screen (\"$title\") and Varnhold (in the notification area) are running."
  echo "Click the practice screen's title bar so it has the keyboard (under Wine the hotkeys reach"
  echo "Varnhold only while a Wine window has it), then press F10 (armies) or F11 (artifacts),"
  echo "F6 or F7 (all creatures to the left or the right hero), F8 or F9 (all artifacts to the"
  echo "left or the right hero), F2 (both swaps); Varnhold's window (click its tray icon) shows"
  echo "the keys and lets you change them."
  [ -n "$wrapper" ] && echo "The wrapper passes clicks on only after you have clicked once into its picture."
  echo "Close the practice screen to end."
  while kill -0 "$screen_pid" 2>/dev/null; do sleep 0.5; done
  probe close Varnhold 20 >/dev/null || true
  exit 0
fi

shots=$build/screenshots
mkdir -p "$shots"
rm -f "$shots"/*.png
snap() { import -window "$window" "$shots/$1.png"; echo "  $shots/$1.png"; }
# The screen's state without its log: what it shows.
shown() { grep -vE '^(press |fault |#|$)' "$1" | tr -d '\r' | sort; }

# Each key: the presses Varnhold must make and the position they end in are worked out on the
# model from what the screen shows; the screenshot after is taken once all of them have
# arrived, and the screen must then show exactly that position, with no fault.
# The practice screen's own window: an overlay beside it has no title.
window=$(xdotool search --onlyvisible --pid "$screen_pid" --name . | head -n1)
presses_so_far=0
if [ -n "$wrapper" ]; then
  # The wrapper passes clicks on only after the player's first click into its picture.
  focus_window "$title" "$probe_exe" "$run" "$window" ||
    { echo "The practice screen did not become the foreground window." >&2; exit 1; }
  click_game "$window"
  probe state >/dev/null 2>&1
  presses_so_far=$(grep -c '^press ' "$state" || true)
fi
# Each action's key as Varnhold's window shows it, "<number> <key>" a line.
probe action-keys 20 >"$work/keys.txt" 2>"$log" ||
  { echo "Varnhold's keys could not be read: $(cat "$log")" >&2; exit 1; }
step=0
echo "Screenshots:"
while read -r -u 3 hotkey key; do
  probe state >/dev/null 2>&1
  probe expect "Z:$state" $hotkey --end "Z:$work/end.txt" >"$log" 2>&1
  expected=$(tr -d '\r' <"$log")
  step=$((step + 1))
  snap "$step-before-$key"
  focus_window "$title" "$probe_exe" "$run" "$window" ||
    { echo "The practice screen did not become the foreground window." >&2; exit 1; }
  xdotool key $key
  deadline=$((SECONDS + 30))
  while :; do
    # A busy practice screen may not get to write its state in time: the last one is read,
    # and asked for again until the deadline.
    probe state >/dev/null 2>&1 || true
    got=$(grep -c '^press ' "$state" || true)
    [ "$got" -ge $((presses_so_far + expected)) ] && break
    if [ $SECONDS -ge $deadline ]; then
      echo "$key: $((got - presses_so_far)) of $expected presses arrived." >&2
      exit 1
    fi
    sleep 0.1
  done
  if [ $ddraw -eq 0 ]; then
    probe pixels "Z:$state" 10 >"$log" 2>&1 ||
      { echo "$key: the practice screen does not show its own state: $(cat "$log")" >&2; exit 1; }
  fi
  if [ "$(shown "$state")" != "$(shown "$work/end.txt")" ]; then
    echo "$key: the practice screen does not show the exchanged position:" >&2
    diff <(shown "$work/end.txt") <(shown "$state") >&2
    exit 1
  fi
  if grep -q '^fault ' "$state"; then
    echo "$key: the practice screen reports faults: $(sed -n 's/^fault //p' "$state" | tr '\n' ';')" >&2
    exit 1
  fi
  presses_so_far=$got
  step=$((step + 1))
  snap "$step-after-$key"
  echo "  ($key: $expected presses, the position exchanged as the model says)"
done 3< <(tr -d '\r' <"$work/keys.txt")
echo "Done: the keys made $presses_so_far presses on the practice screen, no faults."
echo "Screenshots are in $shots"
probe close Varnhold 20 >/dev/null 2>&1 || true
probe close "$title" 20 >/dev/null 2>&1 || true
