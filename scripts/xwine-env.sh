# Sourced by the scripts that run the Windows programs: starts a private Xvfb (unless
# the caller asks to use its own display) and a private Wine prefix, and stops both on exit.
#   VARNHOLD_PREFIX   the Wine prefix to create (default: <build>/wineprefix)
# Exports DISPLAY, WINEPREFIX, WINEDEBUG, WINEDLLOVERRIDES.

xwine_start_xvfb() {
  local fd_file
  fd_file=$(mktemp)
  # -displayfd picks a free display number and writes it once the server is ready.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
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

xwine_start_prefix() {
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEPREFIX="$1"
  rm -rf "$WINEPREFIX"
  mkdir -p "$(dirname "$WINEPREFIX")"
  wineboot -i >/dev/null 2>&1
  wineserver -w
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
