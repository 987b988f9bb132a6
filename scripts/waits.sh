# Sourced by the scripts that drive the Windows programs (run.sh, bench.sh, the Wine test
# scripts): waits that give up at a deadline, giving a Wine window the keyboard focus until
# Wine reports it the foreground window (which is what Varnhold asks before it takes a key),
# and waiting for Varnhold's start-up.

# wait_until SECONDS COMMAND...: true once COMMAND succeeds, false at the deadline.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.05
  done
}

# wait_exit PID SECONDS: true once process PID has ended, false at the deadline.
wait_exit() {
  local deadline=$((SECONDS + $2))
  while kill -0 "$1" 2>/dev/null; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.05
  done
}

# wait_line FILE PATTERN SECONDS: true once FILE has a line matching the extended PATTERN.
wait_line() {
  local deadline=$((SECONDS + $3))
  until grep -qE "$2" "$1" 2>/dev/null; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.05
  done
}

# focus_window TITLE PROBE RUN [WINDOW]: PROBE is PracticeProbe.exe, RUN scripts/wine-run;
# TITLE may give bytes as "\xNN"; WINDOW is the X window when a search by TITLE cannot find
# it (a title in another code page). Without a window manager nothing
# else moves the focus, but Wine may make one of its own windows foreground meanwhile (a
# message box's hidden owner when the box closes, the tray window when it is shown); a window
# that already has the X focus gets no news of a second focus, so the focus goes to the root
# window first and then back. True once Wine reports the window foreground, false after 30 s.
focus_window() {
  local title=$1 probe=$2 run=$3 window root deadline=$((SECONDS + 30))
  window=${4:-$(xdotool search --name "^$title\$" | head -n1)}
  [ -n "$window" ] || return 1
  root=$(xwininfo -root | sed -n 's/^xwininfo: Window id: \([0-9a-fx]*\).*/\1/p')
  # --sync waits for the focus to arrive, for ever if it never does: each try is bounded.
  until timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null &&
      "$run" "$probe" foreground "$title" 1 >/dev/null 2>&1; do
    [ $SECONDS -ge $deadline ] && return 1
    xdotool windowfocus "$root"
  done
}

# focus_varnhold PROBE RUN X Y: Varnhold's shown window gets the keyboard as focus_window
# gives it. Its X window is the visible one titled "Varnhold" that holds the screen point X, Y
# (the middle of one of its controls, as "PracticeProbe show-keys" gives it): Wine's tray
# window may carry the same title.
focus_varnhold() {
  local x=$3 y=$4 window form= X Y WIDTH HEIGHT SCREEN WINDOW
  for window in $(xdotool search --onlyvisible --name '^Varnhold$'); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if [ "$x" -ge "$X" ] && [ "$x" -lt $((X + WIDTH)) ] && [ "$y" -ge "$Y" ] && [ "$y" -lt $((Y + HEIGHT)) ]; then
      form=$window
    fi
  done
  [ -n "$form" ] && focus_window Varnhold "$1" "$2" "$form"
}

# click_game WINDOW: the click a player makes into the practice screen's picture before the
# first key, which a DirectDraw wrapper waits for before it passes clicks on: low in the
# status strip, where a press does nothing.
click_game() {
  local WIDTH HEIGHT X Y SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove --window "$1" $((WIDTH / 2)) $((HEIGHT * 95 / 100)) click 1
}

# varnhold_ready PROBE RUN LOG: true once the Varnhold just started has finished starting and
# holds F10 and F11, false after 30 s with what it waited for in LOG. Every script waits for
# Varnhold this way: its start-up is only looked at, and the hotkeys (which the probe takes
# for a moment each) are probed once, after it.
varnhold_ready() {
  "$2" "$1" ready 30 >"$3" 2>&1
}
