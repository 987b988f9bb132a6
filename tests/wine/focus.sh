# Sourced by the key tests: gives a Wine window the keyboard focus and waits until Wine
# reports it the foreground window, which is what Varnhold asks before it takes a key.
#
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
  until xdotool windowfocus --sync "$window" &&
      "$run" "$probe" foreground "$title" 1 >/dev/null 2>&1; do
    [ $SECONDS -ge $deadline ] && return 1
    xdotool windowfocus "$root"
  done
}
