#!/usr/bin/env bash
# The test command: installs what is missing, builds every configuration, then runs the native
# tests, the run command (scripts/run.sh) headless as a player without a display would, and
# the Windows programs' tests under Wine on a private Xvfb and Wine prefix.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VARNHOLD_BUILD:-$root/build}

# phase NAME: how long the part of the run just ended took, in the summary at the end.
phases=
phase_start=$SECONDS
phase() {
  phases+="$1 $((SECONDS - phase_start)) s, "
  phase_start=$SECONDS
}

"$root/scripts/setup.sh"
# Whether this machine runs 32-bit programs decides whether the 32-bit rows run: each of them
# asks the same probe again when it starts, so none can be skipped on a machine that can.
source "$root/scripts/machine.sh"
runs32=$(machine_runs_32bit)
machine_summary "$runs32"
phase setup
"$root/scripts/build.sh" "$build"
# The DirectDraw wrapper the Wine tests show the game's picture through; without its source
# (a clone without it) the tests that need it say so in one line and the rest run.
wrapper_status=0
"$root/scripts/build-wrapper.sh" "$build" >/dev/null || wrapper_status=$?
[ $wrapper_status -eq 0 ] || [ $wrapper_status -eq 3 ] || exit 1
phase build

for exe in "$build/win64/Varnhold.exe" "$build/win32/Varnhold.exe"; do
  [ -f "$exe" ] || { echo "missing $exe" >&2; exit 1; }
done

# The release package, made twice from this build: the same bytes both times.
echo "The release package (scripts/package.sh, twice):"
package_status=0
"$root/tests/Package_test.sh" "$build" "$root" >"$build/package.log" 2>&1 || package_status=$?
sed 's/^/  /' "$build/package.log"
phase package

# The native tests need the CPU and the Wine ones mostly wait on Wine, so the two run side
# by side; the native results are printed once the Wine tests are done. Every test that
# runs a Windows program must hold on a busy machine anyway.
native_log=$build/native-tests.log
ctest --test-dir "$build/native" -j2 --output-on-failure >"$native_log" 2>&1 &
native_pid=$!

source "$root/scripts/xwine-env.sh"
stop_all() {
  kill "$native_pid" 2>/dev/null || true
  xwine_stop
}
trap stop_all EXIT

# The run command on a fresh prefix, with no display: its own Xvfb, keys pressed by itself.
# The Wine tests then use the same prefix (created once), without the settings it saved.
rm -rf "$build/wineprefix"
echo "The run command, headless (scripts/run.sh):"
run_status=0
env -u DISPLAY VARNHOLD_BUILD="$build" VARNHOLD_PREFIX="$build/wineprefix" "$root/scripts/run.sh" \
  >"$build/run.log" 2>&1 || run_status=$?
sed 's/^/  /' "$build/run.log"
phase "prefix and run command"
rm -f "$build/wineprefix/drive_c/windows/Varnhold.ini"
rm -rf "$build/wineprefix/drive_c/users/"*/AppData/Roaming/Varnhold

xwine_start_xvfb
xwine_use_prefix "$build/wineprefix"
xwine_keep_server
echo "Wine tests on display $DISPLAY, prefix $WINEPREFIX"
wine_status=0
ctest --test-dir "$build/win64" --output-on-failure || wine_status=$?
# CTest shows a skipped row's output nowhere: each row's own line says why it did not run.
grep -h '^not run on this machine: ' "$build/win64/Testing/Temporary/LastTest.log" 2>/dev/null || true
phase "Wine tests"

native_status=0
wait "$native_pid" || native_status=$?
phase "rest of the native tests"
echo "Native tests:"
sed 's/^/  /' "$native_log" | grep -vE '^ +(Start +[0-9]+:|[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed)' || true

passed() { [ "$1" -eq 0 ] && echo passed || echo FAILED; }
echo "Took ${phases%, }."
echo "native tests: $(passed $native_status); package: $(passed $package_status); run command: $(passed $run_status); Wine tests: $(passed $wine_status)"
if [ "$runs32" = yes ]; then
  echo "32-bit rows: run (the 32-bit shell tests and the DirectDraw table)"
else
  echo "32-bit rows: not run on this machine (the 32-bit shell tests and the DirectDraw table); its kernel refuses 32-bit programs"
fi
[ $native_status -eq 0 ] && [ $package_status -eq 0 ] && [ $run_status -eq 0 ] && [ $wine_status -eq 0 ]
