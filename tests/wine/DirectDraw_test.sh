#!/usr/bin/env bash
# F10 and F11 end to end on the practice screen drawn as the game draws: a 32-bit program
# that puts its 800 x 600 picture through DirectDraw in 16-bit colour, in its windowed mode.
# The table's setups show it through Wine's own DirectDraw and through the wrapper most
# players use (cnc-ddraw, built by scripts/build-wrapper.sh), with each of its renderers,
# scalings and filters (sharp, and smoothed as by its default shader) and an explicit
# ddraw.ini; every setup runs against the 64-bit and the 32-bit
# Varnhold.exe. Each key must end in the position the model gives, with as many presses,
# each within one game pixel of the point the plain screen gets (the wrapper rounds its
# mapping back at factors that are not whole), and with no fault. One setup first presses F10
# before the click the wrapper waits for: the presses it throws away must be told as no change seen
# (tooltip and notification), with nothing changed, and the key works after the click.
# Run as: bash DirectDraw_test.sh <build-dir> <source-dir>, with DISPLAY and WINEPREFIX from
# the caller. Without the wrapper's DLL the wrapper's rows are skipped, in one line.
set -uo pipefail
source "$(dirname "$0")/preamble.sh"

win32=$(cd "$build/.." && pwd)/win32
screen32=$win32/practice/PracticeScreen.exe
wrapper=$(cd "$build/.." && pwd)/cnc-ddraw/ddraw.dll
for f in "$screen32" "$win32/Varnhold.exe"; do
  [ -f "$f" ] || { echo "FAIL missing $f"; exit 1; }
done
have_wrapper=1
if [ ! -f "$wrapper" ]; then
  have_wrapper=0
  echo "skip the cnc-ddraw rows: no $wrapper (scripts/build-wrapper.sh builds it from its source)"
fi

# The end positions of the shared F10 and F11 cases (preamble.sh), from the model.
"$run" "$probe" expect "Z:$positions/$f10_position" 1 --end "Z:$work/f10-end.txt" >"$log" 2>&1
f10_count=$(tr -d '\r' <"$log")
"$run" "$probe" expect "Z:$positions/$f11_position" 2 --end "Z:$work/f11-end.txt" >"$log" 2>&1
f11_count=$(tr -d '\r' <"$log")
# The screen's state without its log: what it shows.
shown() { grep -vE '^(press |fault |#|$)' "$1" | tr -d '\r' | sort; }
# near WANT GOT: the same number of presses, each within one pixel of the one wanted.
near() {
  local -a want got
  read -r -a want <<<"$(echo $1)"
  read -r -a got <<<"$2"
  [ ${#want[@]} -eq ${#got[@]} ] || return 1
  local i
  for i in "${!want[@]}"; do
    awk -v a="${want[$i]}" -v b="${got[$i]}" 'BEGIN {
      split(a, p, ","); split(b, q, ",");
      dx = p[1] - q[1]; dy = p[2] - q[2];
      exit !(dx <= 1 && dx >= -1 && dy <= 1 && dy >= -1) }' || return 1
  done
}

# press_key WINDOW STATE KEY COUNT PRESSES END: focuses the screen, presses KEY, waits until
# the state lists COUNT presses, and checks them and the position against the plain screen's.
press_key() {
  local window=$1 state=$2 key=$3 count=$4 want=$5 end=$6 got
  focus_window "$title" "$probe" "$run" "$window" || { echo "the practice screen never became the foreground window"; return 1; }
  xdotool key "$key"
  wait_line "$state" "^# keys released:.* $key" 20 || { echo "the practice screen never saw $key released"; return 1; }
  "$run" "$probe" presses "Z:$state" "$count" 20 >/dev/null 2>&1 ||
    { echo "after $key $(grep -c '^press ' "$state") of $count presses arrived"; return 1; }
  got=$(presses_in "$state")
  near "$want" "$got" || { echo "after $key expected presses near $(echo $want), got: $got"; return 1; }
  grep -q '^fault ' "$state" && { echo "faults after $key: $(sed -n 's/^fault //p' "$state" | tr '\n' ';')"; return 1; }
  [ "$(shown "$state")" = "$(shown "$end")" ] ||
    { echo "after $key the position is not the exchanged one: $(diff <(shown "$end") <(shown "$state") | tr '\n' ' ')"; return 1; }
}

# f10_told WINDOW WORDS: F10 pressed with the screen in front, and the tooltip tells WORDS
# after "F10: " once more than before.
told_more() { [ "$(grep -c "^F10: $1" "$tray_log")" -gt "$2" ]; }
f10_told() {
  local window=$1 words=$2 told
  told=$(grep -c "^F10: $words" "$tray_log")
  focus_window "$title" "$probe" "$run" "$window" || { echo "the practice screen never became the foreground window"; return 1; }
  xdotool key F10
  wait_until 30 told_more "$words" "$told" ||
    { echo "no tooltip said \"$words\": $(tr '\n' '|' <"$tray_log" | tail -c 300)"; return 1; }
}

# ignored WINDOW STATE: F10 before the wrapper has the mouse: Varnhold tells no change seen after the presses it
# made, and the screen got none of them.
ignored() {
  local window=$1 state=$2 before
  # The pointer away from the window, as before a player's first click into it.
  xdotool mousemove 1900 1580
  "$run" "$probe" state >/dev/null 2>&1
  before=$(shown "$state")
  f10_told "$window" "no change seen after the first clicks" || return 1
  grep -q "^notice No change seen after the first clicks: Click once into the game's window, then press the key again.$" "$tray_log" ||
    { echo "no notification told what to do"; return 1; }
  "$run" "$probe" state >/dev/null 2>&1
  grep -q '^press ' "$state" && { echo "presses reached the screen: $(presses_in "$state")"; return 1; }
  [ "$(shown "$state")" = "$before" ] || { echo "the position changed"; return 1; }
}

# exchange WINDOW STATE UNLOCK KEY POSITION COUNT PRESSES END: the screen in front, with the
# click the wrapper waits for unless UNLOCK is "none" (made before each key: the wrapper lets
# go of the mouse whenever its window loses the focus, which the focusing may make it do),
# then POSITION loaded afresh, so that the press log starts empty whatever the wrapper passed
# on, and KEY pressed once the position shows, and checked.
exchange() {
  local window=$1 state=$2 unlock=$3 key=$4 position=$5
  shift 5
  focus_window "$title" "$probe" "$run" "$window" || { echo "the practice screen never became the foreground window"; return 1; }
  [ "$unlock" = none ] || click_game "$window"
  # The practice screen takes the position once it answers: a full-screen wrapper that is
  # switching the display on a busy machine may keep it from answering for a moment.
  wait_until 30 "$run" "$probe" load "Z:$positions/$position" >"$log" 2>&1 ||
    { echo "the practice screen never took $position: $(cat "$log")"; return 1; }
  # The wrapper shows the position with its next frame: the key is pressed once it shows.
  "$run" "$probe" shows "Z:$positions/$position" 20 >"$log" 2>&1 ||
    { echo "$position never showed: $(cat "$log")"; return 1; }
  press_key "$window" "$state" "$key" "$@"
}

# unreadable WINDOW STATE: F10 where the filter leaves colours the exchange needs unknown (the
# wrapper's bilinear pictures at 2x, whose renderer rounds too coarsely for some levels to be
# told from their neighbours), with the screen in front and the click the wrapper waits for
# made: nothing is pressed, and the tooltip says why.
unreadable() {
  local window=$1 state=$2
  focus_window "$title" "$probe" "$run" "$window" || { echo "the practice screen never became the foreground window"; return 1; }
  click_game "$window"
  f10_told "$window" "the picture is too smooth to read" || return 1
  "$run" "$probe" state >/dev/null 2>&1
  [ -z "$(presses_in "$state")" ] || { echo "F10 pressed on a picture it cannot read: $(presses_in "$state")"; return 1; }
}

# setup_case BUILD NAME DLL UNLOCK INI...: the practice screen in a folder of its own with
# ddraw.ini (and the wrapper's DLL when DLL is "wrapper"), F10 on one position, then F11 on
# another. UNLOCK "click": a real click at a point that presses nothing first, which the
# wrapper needs before it passes presses on (it locks the mouse in its window); "ignored":
# F10 before that click, and the click after it; "unreadable": the click, then F10 on a
# picture it cannot read, which presses nothing (and no F11).
setup_case() {
  local build_name=$1 name=$2 dll=$3 unlock=$4 folder state problem= window started=$SECONDS
  shift 4
  folder=$work/setup
  state=$folder/state.txt
  rm -rf "$folder"
  mkdir -p "$folder"
  cp "$screen32" "$folder/PracticeScreen.exe"
  { echo "[ddraw]"; echo "savesettings=0"; printf '%s\n' "$@"; } >"$folder/ddraw.ini"
  local overrides="ddraw=b;mscoree,mshtml="
  if [ "$dll" = wrapper ]; then
    cp "$wrapper" "$folder/ddraw.dll"
    overrides="ddraw=n,b;mscoree,mshtml="
  fi
  WINEDLLOVERRIDES=$overrides "$run" "$folder/PracticeScreen.exe" --ddraw "Z:$positions/$f10_position" "Z:$state" \
    >/dev/null 2>&1 &
  local screen_pid=$!
  pids+=("$screen_pid")
  "$run" "$probe" found 60 >"$work/found.txt" 2>&1 || problem="Varnhold cannot see the exchange screen: $(cat "$work/found.txt")"
  window=$(xdotool search --onlyvisible --pid "$screen_pid" --name "^$title\$" | head -n1)
  [ -z "$problem" ] && [ -z "$window" ] && problem="no X window of the practice screen"
  [ -z "$problem" ] && [ "$unlock" = ignored ] && problem=$(ignored "$window" "$state")
  if [ -z "$problem" ] && [ "$unlock" = unreadable ]; then
    problem=$(unreadable "$window" "$state")
  elif [ -z "$problem" ]; then
    problem=$(exchange "$window" "$state" "$unlock" F10 "$f10_position" "$f10_count" "$f10_presses" "$work/f10-end.txt")
    [ -z "$problem" ] && problem=$(exchange "$window" "$state" "$unlock" F11 "$f11_position" "$f11_count" "$f11_presses" "$work/f11-end.txt")
  fi
  "$run" "$probe" close "$title" 20 >/dev/null 2>&1
  stop_program "$screen_pid"
  report "$build_name Varnhold, $name ($((SECONDS - started)) s, $(head -n1 "$work/found.txt" | tr -d '\r'))" "$problem"
}

# The setups. The windowed ones lie right of Wine's tray window at the top left.
at="posX=200 posY=40"
table() {
  local b=$1
  setup_case "$b" "Wine's own DirectDraw, windowed 800 x 600" builtin none
  [ $have_wrapper -eq 1 ] || return 0
  setup_case "$b" "cnc-ddraw GDI, windowed 800 x 600, F10 before the click ignored" wrapper ignored \
    renderer=gdi windowed=true $at
  setup_case "$b" "cnc-ddraw OpenGL nearest, windowed 1600 x 1200 (2x)" wrapper click renderer=opengl \
    "shader=Nearest neighbor" windowed=true width=1600 height=1200 $at
  setup_case "$b" "cnc-ddraw Direct3D 9 point, windowed 1024 x 768 (1.28x)" wrapper click renderer=direct3d9 \
    d3d9_filter=0 windowed=true width=1024 height=768 $at
  setup_case "$b" "cnc-ddraw GDI, 1280 x 720 fitted with bars" wrapper click renderer=gdi maintas=true \
    windowed=true width=1280 height=720 $at
  setup_case "$b" "cnc-ddraw OpenGL nearest, 1280 x 720 stretched" wrapper click renderer=opengl \
    "shader=Nearest neighbor" windowed=true width=1280 height=720 $at
  setup_case "$b" "cnc-ddraw OpenGL nearest, borderless full screen" wrapper click renderer=opengl \
    "shader=Nearest neighbor" windowed=true fullscreen=true
  setup_case "$b" "cnc-ddraw OpenGL nearest, full screen" wrapper click renderer=opengl \
    "shader=Nearest neighbor" windowed=false fullscreen=true
  # Smoothed pictures, read back through the wrapper's filters: its default shader
  # (Catmull-Rom) windowed at 2x, fitted as on a full-HD screen (1.8x), and fitted (2.4x on
  # Xvfb's 1920 x 1600) or stretched to the whole screen; and its bilinear filters.
  setup_case "$b" "cnc-ddraw OpenGL default shader (Catmull-Rom), windowed 1600 x 1200" wrapper click \
    renderer=opengl windowed=true width=1600 height=1200 $at
  setup_case "$b" "cnc-ddraw OpenGL default shader, 1920 x 1080 fitted (1.8, a full-HD screen)" wrapper click \
    renderer=opengl windowed=true width=1920 height=1080 maintas=true border=false posX=0 posY=300
  setup_case "$b" "cnc-ddraw OpenGL default shader, full screen fitted" wrapper click \
    renderer=opengl windowed=false fullscreen=true maintas=true
  setup_case "$b" "cnc-ddraw OpenGL default shader, full screen stretched" wrapper click \
    renderer=opengl windowed=false fullscreen=true
  # Its bilinear filters at 2x: too coarsely rounded to tell some levels from their neighbours,
  # so F10 on full armies presses nothing and says so.
  setup_case "$b" "cnc-ddraw OpenGL shader=Bilinear, windowed 1600 x 1200, F10 unreadable" wrapper unreadable \
    renderer=opengl shader=Bilinear windowed=true width=1600 height=1200 $at
  setup_case "$b" "cnc-ddraw Direct3D 9 d3d9_filter=1 (bilinear), windowed 1600 x 1200, F10 unreadable" wrapper unreadable \
    renderer=direct3d9 d3d9_filter=1 windowed=true width=1600 height=1200 $at
  setup_case "$b" "cnc-ddraw Direct3D 9 d3d9_filter=2 (Catmull-Rom), windowed 1600 x 1200" wrapper click \
    renderer=direct3d9 d3d9_filter=2 windowed=true width=1600 height=1200 $at
}

# What Varnhold tells the player: a stand-in notification area, up before Varnhold starts.
tray_log=$work/tray.txt
"$run" "$probe" tray "Z:$tray_log" 3600 >/dev/null 2>&1 &
pids+=("$!")
wait_line "$tray_log" '^ready' 30 || { echo "FAIL the stand-in notification area did not start"; exit 1; }

for b in 64-bit 32-bit; do
  exe=$varnhold
  [ $b = 32-bit ] && exe=$win32/Varnhold.exe
  printf '800\r\n0\r\n1\r\n' >"$ini"
  "$run" "$exe" >/dev/null 2>&1 &
  varnhold_pid=$!
  pids+=("$varnhold_pid")
  if ! varnhold_ready "$probe" "$run" "$log"; then
    report "$b Varnhold.exe starts" "$(cat "$log")"
    continue
  fi
  table $b
  "$run" "$probe" close Varnhold 20 >/dev/null 2>&1
  stop_program "$varnhold_pid" || report "$b Varnhold.exe exits on close" "it had to be ended"
done
[ $failed -eq 0 ]
