# Sourced by the scripts that run the Windows programs: starts a private Xvfb and a Wine
# prefix (fresh, or kept between runs), and stops both on exit.
# Exports DISPLAY, WINEPREFIX, WINEDEBUG, WINEDLLOVERRIDES. Wine's own tools run through
# wine-run, that is through the 64-bit loader, whatever `wine` would pick.
xwine_run=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine-run

xwine_start_xvfb() {
  local fd_file
  fd_file=$(mktemp)
  # -displayfd picks a free display number and writes it once the server is ready.
  Xvfb -displayfd 3 -screen 0 1920x1600x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
  XWINE_XVFB_PID=$!
  local deadline=$((SECONDS + 30))
  while [ ! -s "$fd_file" ]; do
    if [ $SECONDS -ge $deadline ] || ! kill -0 "$XWINE_XVFB_PID" 2>/dev/null; then
      echo "Xvfb did not start" >&2
      return 1
    fi
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$fd_file")"
  rm -f "$fd_file"
}

# Uses the Wine prefix $1, creating it when it does not exist yet.
xwine_use_prefix() {
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEPREFIX="$1"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    "$xwine_run" wineboot -i >/dev/null 2>&1
    wineserver -w
  fi
  # Without a window manager Wine keeps the last window created as the foreground window
  # whatever has the X focus; with UseTakeFocus off it follows the focus, as the foreground
  # follows the player's clicks on Windows.
  # Without a window manager Wine also waits 2 s for every managed window it hides, which no
  # player meets (a desktop's window manager answers at once); unmanaged windows are hidden
  # at once. Keys, focus, painting and pixel reads stay the same.
  if ! grep -qs '"UseTakeFocus"="N"' "$WINEPREFIX/user.reg" ||
     ! grep -qs '"Managed"="N"' "$WINEPREFIX/user.reg"; then
    "$xwine_run" reg add 'HKCU\Software\Wine\X11 Driver' /v UseTakeFocus /t REG_SZ /d N /f >/dev/null 2>&1
    "$xwine_run" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    wineserver -w
  fi
}

# Keeps the prefix's Wine server, and the Windows services it starts, running until
# xwine_stop. Left alone the server ends 3 s after the last Windows program and the next one
# waits a second or more for a new server and its services; and a program read through a
# pipe (as ctest reads a test's output) that starts them hands them the pipe, which then
# stays open as long as they run. Started here, they hold no pipe of anyone's.
xwine_keep_server() {
  wineserver -p >/dev/null 2>&1 </dev/null
  "$xwine_run" cmd /c exit >/dev/null 2>&1 </dev/null
}

# A fresh Wine prefix at $1: whatever was there is removed first.
xwine_start_prefix() {
  rm -rf "$1"
  xwine_use_prefix "$1"
}

xwine_stop() {
  if [ -n "${WINEPREFIX:-}" ]; then
    wineserver -k >/dev/null 2>&1 || true
  fi
  if [ -n "${XWINE_XVFB_PID:-}" ]; then
    kill "$XWINE_XVFB_PID" 2>/dev/null || true
    wait "$XWINE_XVFB_PID" 2>/dev/null || true
  fi
}
