#!/usr/bin/env bash
# What the scripts decide from whether this machine runs 32-bit programs (scripts/machine.sh):
# which loader starts which program, which rows run, and that the probe itself answers right,
# within seconds and leaving no process behind, also for a program that cannot run or hangs.
#   Machine_test.sh <source-dir>
set -uo pipefail
source "$1/scripts/machine.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
check() {  # NAME WANT GOT
  if [ "$2" = "$3" ]; then echo "ok   $1"; else echo "FAIL $1: wanted '$2', got '$3'"; failed=$((failed + 1)); fi
}

# The loader for each kind of program, on both kinds of machine: never `wine`, and no 32-bit
# loader where 32-bit programs cannot run.
while read -r kind runs32 want; do
  got=$(machine_loader "$kind" "$runs32") || got=none
  check "loader of $kind where 32-bit programs run: $runs32" "$want" "$got"
done <<EOT
PE32+ yes $WINE64_LOADER
PE32+ no $WINE64_LOADER
PE32 yes $WINE32_LOADER
PE32 no none
tool yes $WINE64_LOADER
tool no $WINE64_LOADER
EOT

# The rows that need 32-bit programs: run, or one line and CTest's skip status.
out=$(machine_row wine.DirectDraw_test yes); status=$?
check "a 32-bit row runs where 32-bit programs run" "0 " "$status $out"
out=$(machine_row wine.DirectDraw_test no); status=$?
check "a 32-bit row is skipped, in one line, where they do not" \
  "77 not run on this machine: wine.DirectDraw_test needs 32-bit programs, which its kernel refuses" "$status $out"
check "the summary where 32-bit programs run" "32-bit programs: yes" "$(machine_summary yes)"
check "the summary where they do not names what is not run" \
  "32-bit programs: no: the 32-bit build, the DirectDraw table and the wrapper are built but not run" "$(machine_summary no)"

# probe PROGRAM: the probe's answer, how long it took in whole seconds, and what it left
# running; the programs it starts run from a folder of its own, named tmp.*.
probe() {
  local start=$SECONDS answer
  answer=$(machine_runs_32bit "$@" 2>&1) || answer="failed: $answer"
  echo "$answer $((SECONDS - start)) $(pgrep -f '/tmp\.[^/]*/tiny(32|64)' | wc -l)"
}
# The tiny 32-bit program, changed to one for another processor: the kernel refuses it as it
# refuses every 32-bit program on a machine without them.
machine_write_program "$machine_tiny_32bit" "$work/arm"
printf '\x28' | dd of="$work/arm" bs=1 seek=18 conv=notrunc status=none
read -r answer seconds left <<<"$(probe "$work/arm")"
check "a program the kernel refuses: no, within seconds, nothing left" "no 1 0" "$answer $((seconds <= 1)) $left"
# One that runs for ever (jmp to itself): the probe gives up on it, and ends it.
machine_write_program "${machine_tiny_32bit%bb2a000000b801000000cd80}ebfe90909090909090909090" "$work/hang"
read -r answer seconds left <<<"$(probe "$work/hang")"
check "a program that hangs: no, within the probe's 5 s, nothing left" "no 1 0" "$answer $((seconds <= 7)) $left"

# The tiny programs themselves: each runs where its kind runs, so the probe cannot say "no"
# on a machine that runs 32-bit programs because its program is wrong.
machine_write_program "$machine_tiny_64bit" "$work/tiny64"
machine_exits_42 "$work/tiny64"; check "the tiny 64-bit program exits 42" 0 $?
machine_write_program "$machine_tiny_32bit" "$work/tiny32"
check "the tiny 32-bit program is one" "ELF 32-bit LSB executable, Intel 80386" \
  "$(file -b "$work/tiny32" | cut -d, -f1-2)"
read -r answer seconds left <<<"$(probe)"
check "the probe answers within seconds, leaving nothing" "1 0" "$((seconds <= 1)) $left"
# Where Wine's 32-bit loader is installed, it and the probe agree.
if [ -x "$WINE32_LOADER" ]; then
  wine32=no
  timeout -k 1 20 "$WINE32_LOADER" --version >/dev/null 2>&1 && wine32=yes
  check "the probe agrees with Wine's 32-bit loader" "$wine32" "$answer"
fi
[ $failed -eq 0 ]
