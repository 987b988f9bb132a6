#!/usr/bin/env bash
# F10 and F11 stay usable everywhere else: real key presses (xdotool, through the X server)
# with the real Varnhold.exe running. Varnhold takes a key only when the practice screen is
# in front showing the exchange screen; otherwise the window in front gets the press as if
# Varnhold were not running. The practice screen and a plain window standing for another
# program, side by side, write down every F10/F11 key message they receive.
# Run as: bash KeyPassing_test.sh <build-dir> <source-dir> with DISPLAY and WINEPREFIX set.
set -uo pipefail
source "$(dirname "$0")/preamble.sh"
source "$(dirname "$0")/key-steps.sh"
state=$work/state.txt
other_log=$work/other.txt

# How many releases of key $2 window $1 ("game" or "other") has received in the step.
releases() {
  if [ "$1" = game ]; then
    sed -n 's/^# keys released://p' "$state" 2>/dev/null | tr ' ' '\n' | grep -cx "$2"
  else
    other_keys | tr ' ' '\n' | grep -cE "^$2:(sys)?up$"
  fi
}
releases_reach() { [ "$(releases "$1" "$2")" -ge "$3" ]; }
downs_reach() { [ "$(other_keys | tr ' ' '\n' | grep -cE "^$2:(sys)?down$")" -ge "$3" ]; }

# The practice screen, with a state file, and the other program beside it (a window read
# under another shows the pixels of the one on top).
# It stops answering for a second after its tenth press of a position, so that a key can be
# pressed while an action is under way; the cases with fewer presses never meet that.
hang_after=10
beside_other_program single-stacks.txt --hang-after $hang_after --hang-seconds 1

# A case runs in one Varnhold: begin, then steps, then end with the presses the game got in
# the case's last step.
name=
problem=
varnhold_pid=
begin() {
  name=$1
  problem=
  printf '812\r\n3\r\n1\r\n' >"$ini"
  "$run" "$varnhold" >/dev/null 2>&1 &
  varnhold_pid=$!
  pids+=("$varnhold_pid")
  varnhold_ready "$probe" "$run" "$log" || problem="Varnhold.exe is not ready: $(cat "$log")"
}

# step POSITION FOCUS KEYS SCREEN_KEYS OTHER_KEYS: the practice screen starts afresh on
# POSITION, the window FOCUS ("game" or "other") gets the keyboard, each of KEYS is pressed
# ("F10", "F10-held" for a second and a half, or "F10-unseen" released with no Wine window
# in front) and seen released; then the key messages
# the practice screen and the other program received must match the patterns (extended
# regular expressions over " F10:sysdown F10:sysup" and the like).
step() {
  local focus=$2 keys=$3 want_screen=$4 want_other=$5
  [ -n "$problem" ] && return
  begin_step "$1" "$focus" || return
  local key
  local -A pressed=()
  for key in $keys; do
    case $key in
      *-held) xdotool keydown "${key%-held}"; sleep 1.5; xdotool keyup "${key%-held}" ;;
      *-unseen)
        # Released where no Wine window has the keyboard, as on another desktop: Wine only
        # learns the key is up when one of its windows gets the focus back.
        key=${key%-unseen}
        xdotool keydown "$key"
        if ! wait_until 20 downs_reach "$focus" "$key" 1; then
          problem="the $focus window never saw $key down"
          return
        fi
        xdotool windowfocus "$(xwininfo -root | sed -n 's/^xwininfo: Window id: \([0-9a-fx]*\).*/\1/p')"
        xdotool keyup "$key"
        continue ;;
      *) xdotool key "$key" ;;
    esac
    key=${key%-held}
    pressed[$key]=$(( ${pressed[$key]:-0} + 1 ))
    # Each press is seen released before the next one begins.
    if ! wait_until 20 releases_reach "$focus" "$key" "${pressed[$key]}"; then
      problem="the $focus window saw $key released $(releases "$focus" "$key") of ${pressed[$key]} times"
      return
    fi
  done
  local got
  got=$(screen_keys)
  grep -qE "$want_screen" <<<"$got" || problem="the practice screen got key messages \"$got\", wanted /$want_screen/"
  got=$(other_keys)
  grep -qE "$want_other" <<<"$got" ||
    problem="${problem:+$problem; }the other program got key messages \"$got\", wanted /$want_other/"
}

# during POSITION FIRST OTHERS...: the practice screen starts afresh on POSITION in front;
# key FIRST is pressed, and the OTHERS one after another while FIRST's action waits for the
# screen, halfway through its presses. Each key must run one whole action, in the order
# pressed, with no press lost.
state_presses() { grep -c '^press' "$state" 2>/dev/null; }
during() {
  local file=$1 first=$2 want key
  local position=$positions/$file
  shift 2
  [ -n "$problem" ] && return
  local -A hotkey=([F10]=1 [F11]=2)
  local hotkeys=${hotkey[$first]}
  for key in "$@"; do hotkeys+=" ${hotkey[$key]}"; done
  want=$("$run" "$probe" expect "Z:$position" $hotkeys | tr -d '\r')
  begin_step "$file" game || return
  xdotool key "$first"
  # The screen writes its state file as it stops answering; it cannot be asked meanwhile.
  if ! wait_until 20 eval '[ "$(state_presses)" -ge $hang_after ]'; then
    problem="$first's action never reached press $hang_after"
    return
  fi
  xdotool key "$@"
  wait_until 30 press_count_reaches "$want"
  local got
  got=$(press_count)
  [ "$got" = "$want" ] || problem="$first, then $* during its action: $got presses, wanted $want"
  grep -q '^fault ' "$state" && problem="${problem:+$problem; }faults: $(sed -n 's/^fault //p' "$state" | tr '\n' ';')"
}

# end PRESSES: closes Varnhold, which handles the close after every hotkey message queued
# before it; then the presses of the last step must be PRESSES ("none" or "x,y x,y ...").
end() {
  local want=$1
  if [ -n "$varnhold_pid" ]; then
    "$run" "$probe" close Varnhold 20 >/dev/null 2>&1
    stop_program "$varnhold_pid" || { [ -z "$problem" ] && problem="Varnhold.exe did not exit on close"; }
    varnhold_pid=
  fi
  if [ -z "$problem" ]; then
    if ! "$run" "$probe" state >"$log" 2>&1; then
      problem="no state from the practice screen: $(cat "$log")"
    else
      local presses
      presses=$(presses_in "$state")
      [ -z "$presses" ] && presses=none
      [ "$presses" = "$want" ] || problem="expected presses $want, got $presses"
      grep -q '^fault ' "$state" && problem="${problem:+$problem; }faults: $(sed -n 's/^fault //p' "$state" | tr '\n' ';')"
    fi
  fi
  report "$name" "$problem"
}

swap="124,145 650,145"  # single-stacks.txt: the stacks in left slot 2 and right slot 5 change places

begin "exchange screen in front, F10: the armies are exchanged, the screen sees no key-down"
step single-stacks.txt game F10 '^ F10:sysup$' '^$'
end "$swap"

begin "another screen of the game in front, F10: no press, the screen gets F10 down and up"
step other-screen.txt game F10 '^ F10:sysdown F10:sysup$' '^$'
end none

begin "another program in front, the exchange screen beside it, F11: no press, the program gets F11 down and up"
step single-stacks.txt other F11 '^$' '^ F11:down F11:up$'
end none

# A release the hook never sees, as when it happens on another desktop, still gives the key back.
begin "F10 held 1.5 s on another screen repeats there; F10 passed to another program and released unseen; then F10 on the exchange screen acts once"
step other-screen.txt game F10-held '^ F10:sysdown( F10:sysdown\+)+ F10:sysup$' '^$'
step single-stacks.txt other F10-unseen '^$' '^ F10:sysdown$'
step single-stacks.txt game F10 '^ F10:sysup$' '^$'
end "$swap"

begin "F10 held 1.5 s on the exchange screen: one action, no key-down reaches the screen"
step single-stacks.txt game F10-held '^ F10:sysup$' '^$'
end "$swap"


# A low-level hook is called inside the pending press of an action: the key is judged then,
# and its action runs after the one under way.
begin "F11 and F10 pressed during a full F11: one action each, no press lost; then F11 and two separate F10 presses on the exchange screen: each kept, two actions, no key stuck"
during full-equipment.txt F11 F11 F10
step single-stacks.txt game "F11 F10 F10" '^ F11:up F10:sysup F10:sysup$' '^$'
end "$swap $swap"

"$run" "$probe" close "$title" 20 >/dev/null 2>&1
"$run" "$probe" close "$other_title" 20 >/dev/null 2>&1
[ $failed -eq 0 ]
