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
source "$(dirname "$0")/preamble.sh"
# The practice screen's setup for the next cases (its options, see practice/ScreenOptions.h),
# and the title of a decoy window to start beside it ("" for none).
screen_options=()
decoy_title=

# One case: the practice screen on <position>, Varnhold with the title list's selection
# <selection> (0: the Russian title, 1: the English title, -1: nothing), one <key>; then the
# expected presses ("none", or "x,y x,y ...", or "count N", in the screen's own coordinates)
# and the expected end position (lines of a position file, in any order). The screen runs
# with $screen_options; with $decoy_title a decoy showing another screen is started first,
# below it, and must get no press.
run_case() {
  local name=$1 position=$positions/$2 selection=$3 key=$4 want_presses want_state=$6
  want_presses=$(echo $5)  # one space between points, however the list was written
  local state=$work/state.txt decoy_state=$work/decoy.txt problem=
  local screen_title=$title decoy_pid= i
  for ((i = 0; i + 1 < ${#screen_options[@]}; i++)); do
    [ "${screen_options[i]}" = --title ] && screen_title=${screen_options[i + 1]}
  done
  rm -f "$state" "$decoy_state"
  printf '800\r\n0\r\n%s\r\n' "$selection" >"$ini"

  if [ -n "$decoy_title" ]; then
    "$run" "$screen_exe" --title "$decoy_title" --at 0,840 "Z:$positions/other-screen.txt" "Z:$decoy_state" \
      >/dev/null 2>&1 &
    decoy_pid=$!
    pids+=("$decoy_pid")
    "$run" "$probe" --title "$decoy_title" pixels "Z:$positions/other-screen.txt" 30 >"$log" 2>&1 ||
      problem="the decoy window does not show: $(cat "$log")"
  fi

  "$run" "$screen_exe" "${screen_options[@]}" "Z:$position" "Z:$state" >/dev/null 2>&1 &
  local screen_pid=$!
  pids+=("$screen_pid")
  if [ -z "$problem" ] && ! "$run" "$probe" "${screen_options[@]}" pixels "Z:$position" 30 >"$log" 2>&1; then
    problem="the practice screen does not show the model's colours: $(cat "$log")"
  fi
  # Of two windows that both answer to the title, Varnhold takes the foreground one.
  if [ -z "$problem" ] && [ -n "$decoy_title" ] &&
     ! "$run" "$probe" "${screen_options[@]}" foreground 20 >"$log" 2>&1; then
    problem="waited for the practice screen to be the foreground window: $(cat "$log")"
  fi

  local varnhold_pid=
  if [ -z "$problem" ]; then
    "$run" "$varnhold" >/dev/null 2>&1 &
    varnhold_pid=$!
    pids+=("$varnhold_pid")
    varnhold_ready "$probe" "$run" "$log" || problem="Varnhold.exe is not ready: $(cat "$log")"
  fi

  if [ -z "$problem" ]; then
    # Varnhold takes the key only with the practice screen in front.
    local window
    window=$(xdotool search --onlyvisible --pid "$screen_pid" | head -n1)
    if focus_window "$screen_title" "$probe" "$run" "$window"; then
      xdotool key "$key"
      wait_line "$state" "^# keys released:.* $key" 20 || problem="the practice screen never saw $key released"
    else
      problem="the practice screen never became the foreground window"
    fi
  fi
  if [ -n "$varnhold_pid" ]; then
    "$run" "$probe" close Varnhold 20 >/dev/null 2>&1
    stop_program "$varnhold_pid" || { [ -z "$problem" ] && problem="Varnhold.exe did not exit on close"; }
  fi
  if [ -z "$problem" ]; then
    "$run" "$probe" "${screen_options[@]}" state >"$log" 2>&1 || problem="no state from the practice screen: $(cat "$log")"
  fi
  # What the screen shows after the presses must be the end state's colours, exactly.
  if [ -z "$problem" ] && ! "$run" "$probe" "${screen_options[@]}" pixels "Z:$state" 10 >"$log" 2>&1; then
    problem="after the action the screen does not show the model's colours: $(cat "$log")"
  fi
  "$run" "$probe" close "$screen_title" 20 >/dev/null 2>&1
  stop_program "$screen_pid"
  if [ -n "$decoy_pid" ]; then
    if [ -z "$problem" ] && ! "$run" "$probe" --title "$decoy_title" state >"$log" 2>&1; then
      problem="no state from the decoy window: $(cat "$log")"
    elif [ -z "$problem" ] && grep -q '^press ' "$decoy_state"; then
      problem="the decoy window was pressed: $(sed -n 's/^press //p' "$decoy_state" | tr '\n' ';')"
    fi
    "$run" "$probe" close "$decoy_title" 20 >/dev/null 2>&1
    stop_program "$decoy_pid"
  fi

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

  report "$name" "$problem"
}

# End positions and presses that several cases expect.
single_swapped="
  screen exchange
  left slot 2: 8 x 4
  right slot 5: 3 x 25
  hand: 0
  selected: none"
same_pairs_presses="542,145 124,145 160,145 578,145 232,145 650,145 268,145 686,145 304,145 722,145
   88,145 542,145 506,145 88,145 542,145 506,145 196,145 542,145 614,145 196,145 542,145 614,145"
same_pairs_swapped="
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
marker_presses="680,200 250,200 300,200 732,200 305,240 737,240"
marker_moved="
  screen exchange
  left slot 1: 1 x 10
  right slot 1: 8 x 10
  left item 1: 101
  right item 2: 102
  right item 3: 103
  hand: 0
  selected: none"

# Army press points: L(i) = (36i + 52, 145), R(i) = (36i + 470, 145).

run_case "F10, one stack each side: the two change places" single-stacks.txt 1 F10 \
  "124,145 650,145" "$single_swapped"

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
  "$same_pairs_presses" "$same_pairs_swapped"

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
  "$marker_presses" "$marker_moved"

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

# The setups players run the game in. Each row: the practice screen's options, the title
# list's selection, a decoy (1: a window titled "$title: notes" showing another screen
# beside the game), the position, the key, and the case above whose presses and end
# position it must repeat exactly.
# "Герои Меча и Магии III: Полное Собрание" and "...: Дыхание Cмерти" (its "C" Latin), in
# Windows-1251, as the Russian edition's window carries them.
russian='\xC3\xE5\xF0\xEE\xE8 \xCC\xE5\xF7\xE0 \xE8 \xCC\xE0\xE3\xE8\xE8 III'
russian_complete="$russian: \xCF\xEE\xEB\xED\xEE\xE5 \xD1\xEE\xE1\xF0\xE0\xED\xE8\xE5"
russian_shadow="$russian: \xC4\xFB\xF5\xE0\xED\xE8\xE5 C\xEC\xE5\xF0\xF2\xE8"

# name | options (one per line) | selection | decoy | position | key | presses | end position
setup_case() {
  local name=$1 selection=$3 decoy=$4 position=$5 key=$6 presses=$7 end=$8
  screen_options=()
  [ -n "$2" ] && mapfile -t screen_options <<<"$2"
  decoy_title=
  [ "$decoy" = 1 ] && decoy_title="$title: notes"
  run_case "$name" "$position" "$selection" "$key" "$presses" "$end"
  screen_options=()
  decoy_title=
}
# The options one a line, so that a title with spaces stays in one piece.
opt() { printf '%s\n' "$@"; }

setup_case "setup: titled \"...: Complete\", a decoy beside it" \
  "$(opt --title "$title: Complete")" 1 1 single-stacks.txt F10 "124,145 650,145" "$single_swapped"
setup_case "setup: the Russian edition titled \"...: Полное Собрание\" in Windows-1251" \
  "$(opt --title "$russian_complete")" 0 0 single-stacks.txt F10 "124,145 650,145" "$single_swapped"
setup_case "setup: colours widened by a shift, F11 full equipment" \
  "$(opt --colours shift)" 1 0 full-equipment.txt F11 "count 48" "$equipment_swapped"
setup_case "setup: true colours, F10 full armies with same-creature pairs" \
  "$(opt --colours true)" 1 0 full-armies-same-pairs.txt F10 "$same_pairs_presses" "$same_pairs_swapped"
setup_case "setup: true colours, F11 marker items" \
  "$(opt --colours true)" 1 0 marker-items.txt F11 "$marker_presses" "$marker_moved"
setup_case "setup: 1024 x 768, the screen centred" \
  "$(opt --client 1024x768)" 1 0 single-stacks.txt F10 "124,145 650,145" "$single_swapped"
setup_case "setup: 1366 x 768, the screen centred, F11 marker items" \
  "$(opt --client 1366x768)" 1 0 marker-items.txt F11 "$marker_presses" "$marker_moved"
setup_case "setup: all at once (Russian \"...: Дыхание Cмерти\", 1366 x 768, true colours, a decoy), F10" \
  "$(opt --title "$russian_shadow" --client 1366x768 --colours true)" 0 1 full-armies-same-pairs.txt F10 \
  "$same_pairs_presses" "$same_pairs_swapped"
setup_case "setup: all at once (Russian \"...: Дыхание Cмерти\", 1366 x 768, true colours, a decoy), F11" \
  "$(opt --title "$russian_shadow" --client 1366x768 --colours true)" 0 1 full-equipment.txt F11 "count 48" \
  "$equipment_swapped"

[ $failed -eq 0 ]
