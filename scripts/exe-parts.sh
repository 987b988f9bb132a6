#!/usr/bin/env bash
# Prints what takes the room in a Windows program, from the link map the build writes beside
# it (Varnhold.map): the COUNT largest parts (default 12), each an object file of the program
# or a member of a library (the C++ runtime's, the C library's), with the bytes of code, data
# and resources it brought in, largest first. Debug sections are left out: the program a
# player downloads carries none.
# Usage: exe-parts.sh MAP [COUNT]
set -euo pipefail
map=$1
count=${2:-12}
[ -f "$map" ] || { echo "exe-parts.sh: no link map at $map" >&2; exit 1; }
awk '
  function hex(text,   value, i, digit) {
    value = 0
    text = tolower(substr(text, 3))
    for (i = 1; i <= length(text); i++) {
      digit = index("0123456789abcdef", substr(text, i, 1)) - 1
      value = value * 16 + digit
    }
    return value
  }
  function add(section, size, file) {
    if (section ~ /^\.debug/ || size == 0) return
    sub(/.*\//, "", file)
    bytes[file] += size
  }
  /^Linker script and memory map/ { on = 1; next }
  !on { next }
  # An input section on one line: name, address, size, file; a long name stands alone on
  # its line, and the rest follows on the next.
  /^ \.[^ ]+ +0x[0-9a-fA-F]+ +0x[0-9a-fA-F]+ / { add($1, hex($3), $4); pending = ""; next }
  /^ \.[^ ]+$/ { pending = $1; next }
  pending != "" && /^ +0x[0-9a-fA-F]+ +0x[0-9a-fA-F]+ / { add(pending, hex($2), $3); pending = ""; next }
  { pending = "" }
  END { for (file in bytes) printf "%8d  %s\n", bytes[file], file }
' "$map" | sort -rn | head -n "$count"
