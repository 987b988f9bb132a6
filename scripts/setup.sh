#!/usr/bin/env bash
# Installs what building, testing and running Varnhold need on a Debian machine, skipping
# whatever is already there. Wine's 32-bit part only where the kernel runs 32-bit programs:
# elsewhere it could not run, and Debian's `wine` would pick it and fail (machine.sh).
set -euo pipefail
# shellcheck source=machine.sh
source "$(dirname "$0")/machine.sh"
runs32=$(machine_runs_32bit)

packages=(
  cmake make g++ libgtest-dev libbenchmark-dev         # native build, tests, benchmarks
  clang libclang-rt-14-dev                              # the settings fuzzer (libFuzzer)
  g++-mingw-w64-x86-64 g++-mingw-w64-i686               # the Windows programs
  wine wine64 fonts-wine xvfb xdotool x11-utils         # running them here
  imagemagick file                                      # screenshots, checking the builds
  zip unzip                                             # the release package and its test
)
if [ "$runs32" = yes ]; then
  packages+=(wine32:i386)  # 32-bit programs: our 32-bit build, the DirectDraw stand-in, the wrapper
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
# Wine's 32-bit part comes from the i386 architecture.
if [ "$runs32" = yes ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
