#!/usr/bin/env bash
# Builds the three configurations into <build>: native (core, tests, benchmarks) and the
# Windows programs for x86_64 and i686.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
jobs=$(nproc)

cmake -S "$root" -B "$build/native" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/native" -j"$jobs"
for arch in x86_64 i686; do
  dir="$build/win64"
  [ "$arch" = i686 ] && dir="$build/win32"
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$arch.cmake" >/dev/null
  cmake --build "$dir" -j"$jobs"
done
