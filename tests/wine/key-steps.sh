# Sourced after preamble.sh by the Wine tests that press keys with the game in front or
# another program in front (its window titled $other_title, its key messages logged to
# $other_log), and record what each received in a step of the case.

# begin_step POSITION FOCUS: the practice screen starts afresh on POSITION and the window
# FOCUS ("game" or "other") gets the keyboard; the other program's log is marked, so that
# only the key messages it receives from now on count. On failure sets `problem` and
# returns 1.
begin_step() {
  if ! "$run" "$probe" load "Z:$positions/$1" >"$log" 2>&1; then
    problem="the practice screen did not take $1: $(cat "$log")"
    return 1
  fi
  other_mark=$(wc -l <"$other_log")
  local target=$title
  [ "$2" = other ] && target=$other_title
  if ! focus_window "$target" "$probe" "$run"; then
    problem="\"$target\" never became the foreground window"
    return 1
  fi
}
