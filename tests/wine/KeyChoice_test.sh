#!/usr/bin/env bash
# Keys the player chooses, pressed as a player presses them (xdotool, through the X server)
# against the real Varnhold.exe, the practice screen and a plain window standing for another
# program: a key typed into Varnhold's window for an action takes effect at once; the new
# key, with its modifier key, runs the action on the exchange screen and reaches the program
# in front anywhere else, modifier key included; the old key is no longer taken; the same key
# with other modifier keys than bound is left alone; a key chosen in the settings file works
# the same from the start.
# Run as: bash KeyChoice_test.sh <build-dir> <source-dir> with DISPLAY and WINEPREFIX set.
set -uo pipefail
source "$(dirname "$0")/preamble.sh"
source "$(dirname "$0")/key-steps.sh"
state=$work/state.txt
other_log=$work/other.txt

# The practice screen's presses, from the state file it writes on request.
presses() {
  "$run" "$probe" state >/dev/null 2>&1
  presses_in "$state"
}
# The other program's key messages of the modifier keys count too.
other_key_names='F1[01]|vk[0-9A-F]{2}'
other_keys_match() { grep -qE "$1" <<<"$(other_keys)"; }
screen_keys_match() { "$run" "$probe" state >/dev/null 2>&1; grep -qE "$1" <<<"$(screen_keys)"; }

beside_other_program single-stacks.txt

name=
problem=
varnhold_pid=
# begin NAME [SETTINGS]: a case in a Varnhold started on the settings file's text SETTINGS
# (printf's format), or on the file as the last Varnhold left it; once it has started.
begin() {
  name=$1
  problem=
  [ $# -ge 2 ] && printf "$2" >"$ini"
  "$run" "$varnhold" >/dev/null 2>&1 &
  varnhold_pid=$!
  pids+=("$varnhold_pid")
  "$run" "$probe" started 30 >"$log" 2>&1 || problem="Varnhold did not start: $(cat "$log")"
}
# held KEY...: each key (a number as the settings file gives it) is held by some program;
# free KEY...: none is.
held() {
  local key
  for key in "$@"; do
    [ -n "$problem" ] && return
    "$run" "$probe" taken "$key" || problem="key $key is not held"
  done
}
free() {
  local key
  for key in "$@"; do
    [ -n "$problem" ] && return
    "$run" "$probe" taken "$key" && problem="key $key is held"
  done
}
# step POSITION FOCUS KEYS SCREEN OTHER: the practice screen starts afresh on POSITION, the
# window FOCUS ("game" or "other") gets the keyboard and each of KEYS (xdotool's names) is
# pressed; then the key messages the practice screen (F10 and F11 only) and the other program
# received must come to match the extended regular expressions SCREEN and OTHER. A step
# whose key leaves no message to wait for ends with one that does (F11 on another screen of
# the game): key events are handled in order, so once its release has arrived, the hook has
# judged the key before it and posted its hotkey, if any, ahead of the close that ends the
# case.
step() {
  local focus=$2 keys=$3 want_screen=$4 want_other=$5 key
  [ -n "$problem" ] && return
  begin_step "$1" "$focus" || return
  for key in $keys; do xdotool key "$key"; done
  wait_until 20 eval 'screen_keys_match "$want_screen" && other_keys_match "$want_other"'
  local got
  got=$(screen_keys)
  grep -qE "$want_screen" <<<"$got" ||
    problem="$keys: the practice screen got key messages \"$got\", wanted /$want_screen/"
  got=$(other_keys)
  grep -qE "$want_other" <<<"$got" ||
    problem="${problem:+$problem; }$keys: the other program got key messages \"$got\", wanted /$want_other/"
}
# end PRESSES [LINE]: once the practice screen has received as many presses as PRESSES
# ("none" or "x,y x,y ...") lists, closes Varnhold, which handles the close after every
# hotkey queued before it; the presses of the case's last step must then be PRESSES, and the
# settings file's fourth line, the key of "Exchange armies", LINE when given.
end() {
  local want=$1 count=0
  [ "$want" = none ] || count=$(wc -w <<<"$want")
  [ -z "$problem" ] && wait_until 20 press_count_reaches "$count"
  if [ -n "$varnhold_pid" ]; then
    "$run" "$probe" close Varnhold 20 >/dev/null 2>&1
    stop_program "$varnhold_pid" || { [ -z "$problem" ] && problem="Varnhold.exe did not exit on close"; }
    varnhold_pid=
  fi
  if [ -z "$problem" ]; then
    local got
    got=$(presses)
    [ -z "$got" ] && got=none
    [ "$got" = "$want" ] || problem="expected presses $want, got $got"
  fi
  if [ -z "$problem" ] && [ $# -ge 2 ]; then
    local line
    line=$(sed -n '4p' "$ini" | tr -d '\r')
    [ "$line" = "$2" ] || problem="the settings file's key line of \"Exchange armies\" reads \"$line\", wanted \"$2\""
  fi
  report "$name" "$problem"
}

swap="124,145 650,145"  # single-stacks.txt: the stacks in left slot 2 and right slot 5 change places
# Key messages: Ctrl is vk11, F6 vk75; xdotool lets Ctrl go first or last.
ctrl_f6=' vk11:down vk75:down( vk75:up vk11:up| vk11:up vk75:up)$'
ctrl_f10=' vk11:down F10:(sys)?down( F10:(sys)?up vk11:up| vk11:up F10:(sys)?up)$'
f11_passed='^ F11:down F11:up$'

begin "\"Exchange armies\" set to Ctrl+F6 by typing it into Varnhold's window: taken at once, F10 free, saved" \
  '812\r\n3\r\n1\r\n'
held 121 122
if [ -z "$problem" ]; then
  "$run" "$probe" show-keys 20 >"$log" 2>&1 || problem="Varnhold's window does not show: $(cat "$log")"
fi
if [ -z "$problem" ]; then
  read -r _ x y < <(grep '^0 ' "$log" | tr -d '\r')
  if ! focus_varnhold "$probe" "$run" "$x" "$y"; then
    problem="Varnhold's window never became the foreground window"
  else
    xdotool mousemove "$x" "$y" click 1
    xdotool key ctrl+F6
    "$run" "$probe" key-line '"Exchange armies" is now on Ctrl+F6' 20 >"$log" 2>&1 ||
      problem="the line under the keys reads \"$(tr -d '\r\n' <"$log")\""
  fi
fi
held 629 117
free 121
end none 629

begin "Ctrl+F6 as the last Varnhold saved it, on the exchange screen: the armies are swapped"
held 629
step single-stacks.txt game ctrl+F6 '^$' '^$'
end "$swap" 629

begin "Ctrl+F6 on another screen of the game: no press" '812\r\n3\r\n1\r\n629\r\n'
step other-screen.txt game "ctrl+F6 F11" "$f11_passed" '^$'
end none 629

begin "Ctrl+F6 with another program in front: no press, the program gets Ctrl and F6" '812\r\n3\r\n1\r\n629\r\n'
step single-stacks.txt other ctrl+F6 '^$' "^$ctrl_f6"
end none 629

begin "the old key F10 on the exchange screen: no press, the screen gets F10 down and up" '812\r\n3\r\n1\r\n629\r\n'
step single-stacks.txt game F10 '^ F10:sysdown F10:sysup$' '^$'
end none 629

begin "Ctrl+F10 from the settings file, on the exchange screen: the armies are swapped, the screen sees the release" \
  '812\r\n3\r\n1\r\n633\r\n'
held 633
free 121
step single-stacks.txt game ctrl+F10 '^ F10:(sys)?up$' '^$'
end "$swap" 633

begin "Ctrl+F10 bound, F10 alone on the exchange screen: left alone, no press, the screen gets F10 down and up" \
  '812\r\n3\r\n1\r\n633\r\n'
step single-stacks.txt game F10 '^ F10:sysdown F10:sysup$' '^$'
end none 633

begin "Ctrl+F10 with another program in front: no press, the program gets Ctrl and F10" '812\r\n3\r\n1\r\n633\r\n'
step single-stacks.txt other ctrl+F10 '^$' "^$ctrl_f10"
end none 633

begin "Ctrl+F10 on another screen of the game: no press, the screen gets F10 down and up" '812\r\n3\r\n1\r\n633\r\n'
step other-screen.txt game ctrl+F10 '^ F10:(sys)?down F10:(sys)?up$' '^$'
end none 633

"$run" "$probe" close "$title" 20 >/dev/null 2>&1
"$run" "$probe" close "$other_title" 20 >/dev/null 2>&1
[ $failed -eq 0 ]
