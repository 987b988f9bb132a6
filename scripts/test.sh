#!/usr/bin/env bash
# The test command: installs what is missing, builds every configuration, runs the native
# tests, then the Windows programs' tests under Wine on a private Xvfb and Wine prefix.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VARNHOLD_BUILD:-$root/build}

"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$build"

for exe in "$build/win64/Varnhold.exe" "$build/win32/Varnhold.exe"; do
  [ -f "$exe" ] || { echo "missing $exe" >&2; exit 1; }
done

native_status=0
ctest --test-dir "$build/native" --output-on-failure || native_status=$?

source "$root/scripts/xwine-env.sh"
trap xwine_stop EXIT
xwine_start_xvfb
xwine_start_prefix "$build/wineprefix"
echo "Wine tests on display $DISPLAY, prefix $WINEPREFIX"
wine_status=0
ctest --test-dir "$build/win64" --output-on-failure || wine_status=$?

echo "native tests: $([ $native_status -eq 0 ] && echo passed || echo FAILED);" \
     "Wine tests: $([ $wine_status -eq 0 ] && echo passed || echo FAILED)"
[ $native_status -eq 0 ] && [ $wine_status -eq 0 ]
