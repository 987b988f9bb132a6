#!/usr/bin/env bash
# A key pressed in the game of an edition Varnhold has not chosen: the key goes on to the game
# as if Varnhold were not running, nothing is pressed, and the tray icon says which edition is
# in front and to choose it in the list (the tooltip every time, a notification once a run).
# The practice screen carries the English edition's title; Varnhold is started once with the
# Russian edition chosen and once with nothing chosen.
# Run as: bash OtherEdition_test.sh <build-dir> <source-dir>, with DISPLAY and WINEPREFIX set.
set -uo pipefail
source "$(dirname "$0")/preamble.sh"
state=$work/state.txt
tray_log=$work/tray.txt

"$run" "$screen_exe" "Z:$positions/single-stacks.txt" "Z:$state" >/dev/null 2>&1 &
pids+=($!)
"$run" "$probe" tray "Z:$tray_log" 600 >/dev/null 2>&1 &
pids+=($!)
"$run" "$probe" pixels "Z:$positions/single-stacks.txt" 60 >"$log" 2>&1 ||
  { echo "FAIL the practice screen does not show the model's colours: $(cat "$log")"; exit 1; }
wait_line "$tray_log" '^ready' 30 || { echo "FAIL the stand-in notification area did not start"; exit 1; }

tip="F10: the game in front is \"Heroes of Might and Magic III\", choose it in Varnhold's list"
count() { grep -cF "$1" "$tray_log"; }
# F10's key-downs and releases the practice screen has received.
f10_seen() {
  "$run" "$probe" state >/dev/null 2>&1
  sed -n 's/^# keys seen://p' "$state" | tr ' ' '\n' | grep -c '^F10:sysup$'
}

# case NAME THIRD-LINE LOOKS-FOR: Varnhold started with that settings line for the chosen item.
case_of() {
  local name=$1 chosen=$2 looks_for=$3 problem= varnhold_pid tips notices seen
  local notice="notice Choose your edition of the game: The game in front is \"Heroes of Might and Magic III\", but $looks_for. Click Varnhold's icon and choose \"Heroes of Might and Magic III\" in its list."
  printf '800\r\n0\r\n%s\r\n' "$chosen" >"$ini"
  "$run" "$varnhold" >/dev/null 2>&1 &
  varnhold_pid=$!
  pids+=("$varnhold_pid")
  varnhold_ready "$probe" "$run" "$log" || { report "$name" "Varnhold.exe is not ready: $(cat "$log")"; return; }
  tips=$(count "$tip")
  notices=$(count "$notice")
  seen=$(f10_seen)
  for press in 1 2; do
    focus_window "$title" "$probe" "$run" || { problem="the practice screen never became the foreground window"; break; }
    xdotool key F10
    wait_until 20 eval '[ "$(f10_seen)" -ge $((seen + press)) ]' ||
      { problem="press $press: the practice screen never got F10"; break; }
    wait_until 20 eval '[ "$(count "$tip")" -ge $((tips + press)) ]' ||
      { problem="press $press: the tooltip never said it: $(tail -c 300 "$tray_log" | tr '\n' '|')"; break; }
  done
  "$run" "$probe" close Varnhold 20 >/dev/null 2>&1
  stop_program "$varnhold_pid" || problem+=" Varnhold had to be ended"
  # Varnhold's messages are all handled by its close: no notification is still to come.
  [ -n "$problem" ] || [ "$(count "$notice")" -eq $((notices + 1)) ] ||
    problem="$(($(count "$notice") - notices)) notifications, not one: $(grep '^notice' "$tray_log" | tail -n 3 | tr '\n' '|')"
  [ -n "$problem" ] || ! grep -q '^press ' "$state" || problem="the practice screen was pressed: $(presses_in "$state")"
  report "$name" "$problem"
}

case_of "F10 twice in the English game with the Russian edition chosen: to the game, unpressed, told (once a notification)" \
  0 "Varnhold looks for \"Герои Меча и Магии III\""
case_of "F10 twice in the English game with nothing chosen: to the game, unpressed, told (once a notification)" \
  5 "no game is chosen in Varnhold's list"
[ $failed -eq 0 ]
