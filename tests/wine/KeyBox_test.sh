#!/usr/bin/env bash
# The keys that steer an action's box in Varnhold's window rather than name a key, pressed as
# a player presses them (xdotool, through the X server) against the real Varnhold.exe: Esc
# keeps the action's key, Tab and Shift+Tab move the keyboard to the next and the previous
# box, Enter and Space (with a modifier key too) are refused and the line under the keys says
# why, Backspace and Delete turn the action off. After each key the box shows exactly the key
# that is registered, and the settings file gets exactly those keys at close.
# Run as: bash KeyBox_test.sh <build-dir> <source-dir> with DISPLAY and WINEPREFIX set.
#
# Each case first waits for what only its key brings about (the line under the keys, or the
# keyboard in another box); that seen, the key has been handled, and what the box shows and
# what is registered are looked at.
set -uo pipefail
source "$(dirname "$0")/preamble.sh"

wait_seconds=20
refused=': Enter and Space are the keys that confirm and press buttons'

name=
problem=
# note TEXT: one more problem of the case.
note() { problem="${problem:+$problem; }$1"; }

# press NAME ROW KEY: the case NAME: the box of the action in row ROW of the table gets the
# keyboard by a click, as the player gives it, and KEY (xdotool's name) is pressed in it.
press() {
  name=$1
  problem=
  xdotool mousemove "${box_x[$2]}" "${box_y[$2]}" click 1
  if ! ask_probe key-focus "$2" "$wait_seconds"; then
    note "a click did not give the box of row $2 the keyboard (the box of row $(tr -d '\r\n' <"$log") has it)"
    return
  fi
  xdotool key "$3"
}
# line TEXT: the line under the keys comes to read TEXT.
line() {
  ask_probe key-line "$1" "$wait_seconds" ||
    note "the line under the keys reads \"$(tr -d '\r\n' <"$log")\", wanted \"$1\""
}
# focus ROW: the box of row ROW comes to have the keyboard.
focus() {
  ask_probe key-focus "$1" "$wait_seconds" ||
    note "the keyboard is with the box of row $(tr -d '\r\n' <"$log"), wanted row $1"
}
# shows ROW KEY: the box of row ROW shows KEY (a number as the settings file gives it, 0 for
# none). Asked once the case's own wait is over, so the first answer counts.
shows() {
  ask_probe key-box "$1" "$2" 0 ||
    note "the box of row $1 shows key $(tr -d '\r\n' <"$log"), wanted $2"
}
# held KEY / free KEY: some program holds KEY as a hotkey (Varnhold, here), or none does.
held() { "$run" "$probe" taken "$1" || note "key $1 is not registered"; }
free() { "$run" "$probe" taken "$1" && note "key $1 is still registered"; }
done_case() { report "$name" "$problem"; }

# The default keys: "Exchange armies" (row 0) F10 = 121, "Exchange artifacts" (row 1)
# F11 = 122; F5 = 116 is no action's.
printf '812\r\n3\r\n1\r\n' >"$ini"
"$run" "$varnhold" >/dev/null 2>&1 &
varnhold_pid=$!
pids+=("$varnhold_pid")
varnhold_ready "$probe" "$run" "$log" || { echo "FAIL Varnhold.exe is not ready: $(cat "$log")"; exit 1; }
ask_probe show-keys "$wait_seconds" ||
  { echo "FAIL Varnhold's window does not show: $(cat "$log")"; exit 1; }
box_x=()
box_y=()
while read -r row x y; do
  box_x[row]=$x
  box_y[row]=$y
done < <(tr -d '\r' <"$log")
focus_varnhold "$probe" "$run" "${box_x[0]}" "${box_y[0]}" ||
  { echo "FAIL Varnhold's window never became the foreground window"; exit 1; }

press "Esc: \"Exchange armies\" keeps F10, the box shows it" 0 Escape
line '"Exchange armies" keeps F10'
shows 0 121
held 121
done_case

press "Tab: the keyboard moves on to the next box, the box left shows F10" 0 Tab
focus 1
shows 0 121
shows 1 122
held 121
done_case

press "Enter: refused, the box shows F11" 1 Return
line "Enter cannot be used$refused"
shows 1 122
held 122
focus 1
done_case

press "Space: refused, the box shows F11" 1 space
line "Space cannot be used$refused"
shows 1 122
held 122
done_case

press "Shift+Tab: the keyboard moves back, the box left shows F11" 1 shift+Tab
focus 0
shows 1 122
held 122
done_case

press "Ctrl+Space: refused, the box shows F10" 0 ctrl+space
line "Ctrl+Space cannot be used$refused"
shows 0 121
held 121
done_case

press "Backspace: \"Exchange armies\" is off, the box empty, F10 free" 0 BackSpace
line '"Exchange armies" is off'
shows 0 0
free 121
done_case

press "Esc with the action off: it stays off, the box empty" 0 Escape
line '"Exchange armies" stays off'
shows 0 0
free 121
done_case

press "Delete: \"Exchange artifacts\" is off, the box empty, F11 free" 1 Delete
line '"Exchange artifacts" is off'
shows 1 0
free 122
done_case

# The box of row 1 was left with Shift held (Shift+Tab): a key typed there later comes
# without it.
press "F5 in the box Shift+Tab left: \"Exchange artifacts\" is on F5 alone" 1 F5
line '"Exchange artifacts" is now on F5'
shows 1 116
held 116
done_case

name="the settings file holds the keys as the boxes showed them"
problem=
"$run" "$probe" close Varnhold "$wait_seconds" >/dev/null 2>&1
stop_program "$varnhold_pid" || note "Varnhold.exe did not exit on close"
keys=$(sed -n '4,5p' "$ini" | tr -d '\r' | tr '\n' ' ')
[ "$keys" = "0 116 " ] || note "the keys of \"Exchange armies\" and \"Exchange artifacts\" are saved as \"$keys\", wanted \"0 116 \""
done_case

[ $failed -eq 0 ]
