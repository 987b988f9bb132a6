#!/usr/bin/env bash
# Builds the DirectDraw wrapper most players of the game use (cnc-ddraw, MIT) from its source
# into <build>/cnc-ddraw/ddraw.dll, once; the tests and run.sh --wrapper show the practice
# screen through it. The source folder is read-only in CI and the wrapper's Makefile writes
# into its tree, so it builds from a copy.
#   build-wrapper.sh <build-dir> [<source-dir>]
# The source comes from the second argument, else $CNC_DDRAW_SOURCE, else the folder beside
# this checkout (../shared/third-party/cnc-ddraw). Exit status 0 with the DLL's path printed,
# 3 when there is no source (said in one line), 1 when the build fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
source=${2:-${CNC_DDRAW_SOURCE:-$root/../shared/third-party/cnc-ddraw}}
dll=$build/cnc-ddraw/ddraw.dll
if [ -f "$dll" ]; then
  echo "$dll"
  exit 0
fi
if [ ! -f "$source/Makefile" ]; then
  echo "no cnc-ddraw source at $source (set CNC_DDRAW_SOURCE to a copy): the wrapper's tests are skipped" >&2
  exit 3
fi
rm -rf "$build/cnc-ddraw.tmp"
mkdir -p "$build"
cp -r "$source" "$build/cnc-ddraw.tmp"
chmod -R u+w "$build/cnc-ddraw.tmp"
if ! make -C "$build/cnc-ddraw.tmp" -j"$(nproc)" >"$build/cnc-ddraw.log" 2>&1; then
  echo "the cnc-ddraw build failed, see $build/cnc-ddraw.log" >&2
  exit 1
fi
rm -rf "$build/cnc-ddraw"
mv "$build/cnc-ddraw.tmp" "$build/cnc-ddraw"
echo "$dll"
