#!/usr/bin/env bash
# F10 and F11 end to end: real key presses (xdotool, through the X server) reach the real
# Varnhold.exe, which acts on the practice exchange screen; afterwards the presses the screen
# received and its end state are checked. Run as: bash EndToEnd_test.sh <build-dir> <source-dir>
# with DISPLAY and WINEPREFIX from the caller.
#
# The order of events is made certain rather than waited for by guesswork: the practice
# screen notes each F10/F11 release (the key-down went to Varnhold as its hotkey), and only
# then is Varnhold asked to close. Its close message queues behind the hotkey, so once
# Varnhold has exited, its action has ended and every press it made has been handled.
set -uo pipefail
build=$1
source=$2
: "${DISPLAY:?needs DISPLAY}" "${WINEPREFIX:?needs WINEPREFIX}"

run=$source/scripts/wine-run
screen_exe=$build/practice/PracticeScreen.exe
probe=$build/practice/PracticeProbe.exe
varnhold=$build/Varnhold.exe
positions=$source/practice/positions
title="Heroes of Might and Magic III"
ini=$WINEPREFIX/drive_c/windows/Varnhold.ini
work=$(mktemp -d)
failed=0
pids=()

saved_ini=
if [ -f "$ini" ]; then
  saved_ini=$work/Varnhold.ini.saved
  cp "$ini" "$saved_ini"
fi
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  if [ -n "$saved_ini" ]; then cp "$saved_ini" "$ini"; else rm -f "$ini"; fi
  rm -rf "$work"
}
trap cleanup EXIT

for f in "$screen_exe" "$probe" "$varnhold"; do
  [ -f "$f" ] || { echo "FAIL missing $f"; exit 1; }
done
command -v xdotool >/dev/null || { echo "FAIL xdotool is missing (scripts/setup.sh installs it)"; exit 1; }
source "$source/tests/wine/focus.sh"

# Waits up to $2 seconds for process $1 to end.
wait_exit() {
  local deadline=$((SECONDS + $2))
  while kill -0 "$1" 2>/dev/null; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.05
  done
}

# Waits up to $3 seconds until file $1 has a line matching $2.
wait_line() {
  local deadline=$((SECONDS + $3))
  until grep -qE "$2" "$1" 2>/dev/null; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.05
  done
}

# One case: the practice screen on <position>, Varnhold with the title list's selection
# <selection> (1: the English title, -1: nothing), one <key>; then the expected presses
# ("none", or "x,y x,y ...", or "count N") and the expected end position (lines of a
# position file, in any order).
run_case() {
  local name=$1 position=$positions/$2 selection=$3 key=$4 want_presses want_state=$6
  want_presses=$(echo $5)  # one space between points, however the list was written
  local state=$work/state.txt log=$work/log.txt problem=
  rm -f "$state"
  printf '800\r\n0\r\n%s\r\n' "$selection" >"$ini"

  "$run" "$screen_exe" "Z:$position" "Z:$state" >/dev/null 2>&1 &
  local screen_pid=$!
  pids+=("$screen_pid")
  if ! "$run" "$probe" pixels "Z:$position" 30 >"$log" 2>&1; then
    problem="the practice screen does not show the model's colours: $(cat "$log")"
  fi

  local varnhold_pid=
  if [ -z "$problem" ]; then
    "$run" "$varnhold" >/dev/null 2>&1 &
    varnhold_pid=$!
    pids+=("$varnhold_pid")
    "$run" "$probe" hotkeys 30 >"$log" 2>&1 || problem="Varnhold.exe does not hold F10 and F11: $(cat "$log")"
  fi

  if [ -z "$problem" ]; then
    # Varnhold takes the key only with the practice screen in front.
    if focus_window "$title" "$probe" "$run"; then
      xdotool key "$key"
      wait_line "$state" "^# keys released:.* $key" 20 || problem="the practice screen never saw $key released"
    else
      problem="the practice screen never became the foreground window"
    fi
  fi
  if [ -n "$varnhold_pid" ]; then
    "$run" "$probe" close Varnhold 20 >/dev/null 2>&1
    wait_exit "$varnhold_pid" 20 || { [ -z "$problem" ] && problem="Varnhold.exe did not exit on close"; }
  fi
  if [ -z "$problem" ]; then
    "$run" "$probe" state >"$log" 2>&1 || problem="no state from the practice screen: $(cat "$log")"
  fi
  # What the screen shows after the presses must be the end state's colours, exactly.
  if [ -z "$problem" ] && ! "$run" "$probe" pixels "Z:$state" 10 >"$log" 2>&1; then
    problem="after the action the screen does not show the model's colours: $(cat "$log")"
  fi
  "$run" "$probe" close "$title" 20 >/dev/null 2>&1
  wait_exit "$screen_pid" 20 || kill "$screen_pid" 2>/dev/null

  if [ -z "$problem" ]; then
    local presses got_state want
    presses=$(sed -n 's/^press \([0-9-]*\) \([0-9-]*\)$/\1,\2/p' "$state" | tr '\n' ' ' | sed 's/ $//')
    case $want_presses in
      none) [ -z "$presses" ] || problem="expected no press, got: $presses" ;;
      count*) [ "$(wc -w <<<"$presses")" -eq "${want_presses#count }" ] ||
                problem="expected ${want_presses#count } presses, got $(wc -w <<<"$presses"): $presses" ;;
      *) [ "$presses" = "$want_presses" ] || problem="expected presses $want_presses, got: $presses" ;;
    esac
    if grep -q '^fault ' "$state"; then
      problem="${problem:+$problem; }faults: $(sed -n 's/^fault //p' "$state" | tr '\n' ';')"
    fi
    got_state=$(grep -vE '^(press |fault |#|$)' "$state" | sort)
    want=$(printf '%s\n' "$want_state" | sed 's/^ *//' | grep -v '^$' | sort)
    if [ "$got_state" != "$want" ]; then
      problem="${problem:+$problem; }end state differs:
$(diff <(echo "$want") <(echo "$got_state") | sed -n 's/^\([<>]\)/  \1/p')"
    fi
  fi

  if [ -z "$problem" ]; then
    echo "ok   $name"
  else
    echo "FAIL $name: $problem"
    failed=$((failed + 1))
  fi
}

# Army press points: L(i) = (36i + 52, 145), R(i) = (36i + 470, 145).

run_case "F10, one stack each side: the two change places" single-stacks.txt 1 F10 \
  "124,145 650,145" "
  screen exchange
  left slot 2: 8 x 4
  right slot 5: 3 x 25
  hand: 0
  selected: none"

run_case "F10, same creature in slot 1, exchanged through the right's free slot" same-creature-slot.txt 1 F10 \
  "614,145 196,145 88,145 614,145 506,145 88,145 614,145 506,145" "
  screen exchange
  left slot 1: 5 x 12
  left slot 4: 9 x 7
  right slot 1: 5 x 30
  hand: 0
  selected: none"

run_case "F10, three stacks against one, the left gives first" uneven-armies.txt 1 F10 \
  "88,145 506,145 650,145 232,145 124,145 542,145 160,145 578,145" "
  screen exchange
  left slot 5: 4 x 6
  right slot 1: 1 x 40
  right slot 2: 2 x 20
  right slot 3: 3 x 10
  hand: 0
  selected: none"

run_case "F10, full armies" full-armies.txt 1 F10 \
  "506,145 88,145 124,145 542,145 160,145 578,145 196,145 614,145 232,145 650,145 268,145 686,145 304,145 722,145" "
  screen exchange
  left slot 1: 8 x 21
  left slot 2: 9 x 22
  left slot 3: 10 x 23
  left slot 4: 11 x 24
  left slot 5: 12 x 25
  left slot 6: 13 x 26
  left slot 7: 14 x 27
  right slot 1: 1 x 11
  right slot 2: 2 x 12
  right slot 3: 3 x 13
  right slot 4: 4 x 14
  right slot 5: 5 x 15
  right slot 6: 6 x 16
  right slot 7: 7 x 17
  hand: 0
  selected: none"

run_case "F10, full armies with the same creatures in slots 1 and 4" full-armies-same-pairs.txt 1 F10 \
  "542,145 124,145 160,145 578,145 232,145 650,145 268,145 686,145 304,145 722,145
   88,145 542,145 506,145 88,145 542,145 506,145 196,145 542,145 614,145 196,145 542,145 614,145" "
  screen exchange
  left slot 1: 1 x 21
  left slot 2: 9 x 22
  left slot 3: 10 x 23
  left slot 4: 4 x 24
  left slot 5: 12 x 25
  left slot 6: 13 x 26
  left slot 7: 14 x 27
  right slot 1: 1 x 11
  right slot 2: 2 x 12
  right slot 3: 3 x 13
  right slot 4: 4 x 14
  right slot 5: 5 x 15
  right slot 6: 6 x 16
  right slot 7: 7 x 17
  hand: 0
  selected: none"

equipment_swapped="
  screen exchange
  left slot 1: 1 x 10
  right slot 1: 8 x 10
  right item 1: 101
  left item 2: 102
  right item 3: 103
  hand: 0
  selected: none"
for g in $(seq 4 17); do
  equipment_swapped+="
  right item $g: $g
  left item $g: $((200 + g))"
done
run_case "F11, full equipment and the three marker items" full-equipment.txt 1 F11 "count 48" "$equipment_swapped"

every_group_moved="
  screen exchange
  left slot 1: 1 x 10
  right slot 1: 8 x 10
  hand: 0
  selected: none"
for g in 4 6 8 10 12 14 16; do every_group_moved+="
  right item $g: $g"; done
for g in 5 7 9 11 13 15 17; do every_group_moved+="
  left item $g: $((200 + g))"; done
run_case "F11, every plain group with an item on one side" every-artifact-group.txt 1 F11 "count 28" "$every_group_moved"

run_case "F11, marker items (group 1 moved back at 680,200)" marker-items.txt 1 F11 \
  "680,200 250,200 300,200 732,200 305,240 737,240" "
  screen exchange
  left slot 1: 1 x 10
  right slot 1: 8 x 10
  left item 1: 101
  right item 2: 102
  right item 3: 103
  hand: 0
  selected: none"

other_screen="
  screen other
  left slot 1: 1 x 10
  right slot 2: 8 x 10
  left item 4: 4
  hand: 0
  selected: none"
run_case "F10 on another screen of the game: no press" other-screen.txt 1 F10 none "$other_screen"
run_case "F11 on another screen of the game: no press" other-screen.txt 1 F11 none "$other_screen"

run_case "F10 with nothing selected in the title list: no press" single-stacks.txt -1 F10 none "
  screen exchange
  left slot 2: 3 x 25
  right slot 5: 8 x 4
  hand: 0
  selected: none"

[ $failed -eq 0 ]
