#!/usr/bin/env bash
# Builds the three configurations into <build>: native (core, tests, benchmarks), the Windows
# programs for x86_64 and Varnhold.exe for i686.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
jobs=$(nproc)

cmake -S "$root" -B "$build/native" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/native" -j"$jobs"
# The 64-bit configuration builds every Windows program, the tests' and the benchmarks' too;
# of the 32-bit one Varnhold.exe and the practice screen are run (the DirectDraw wrapper is
# 32-bit, like the game), so only they are built.
for arch in x86_64 i686; do
  dir="$build/win64"
  targets=()
  if [ "$arch" = i686 ]; then
    dir="$build/win32"
    targets=(--target Varnhold --target PracticeScreen)
  fi
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$arch.cmake" >/dev/null
  cmake --build "$dir" -j"$jobs" "${targets[@]}"
done
