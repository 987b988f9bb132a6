# Sourced after preamble.sh by the Wine tests that press keys with the game in front or
# another program in front (its window titled $other_title, its key messages logged to
# $other_log), and record what each received in a step of the case.

# The F10/F11 key messages the practice screen received since it was last loaded, and the key
# messages the other program received since the step began, those named by $other_key_names
# (an extended regular expression: F10 and F11 unless the test names more), one space
# before each.
other_key_names='F1[01]'
screen_keys() { sed -n 's/^# keys seen://p' "$state" 2>/dev/null; }
other_keys() {
  tail -n +"$((other_mark + 1))" "$other_log" | grep -E "^($other_key_names):" | sed 's/^/ /' | tr -d '\r\n'
}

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
