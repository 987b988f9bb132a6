#!/usr/bin/env bash
# Both Varnhold.exe builds exist, are the right kind of PE file, run on a bare Windows
# (only system DLLs imported, the runtimes linked in) and carry a manifest that asks to run
# as the invoker (which also keeps Windows from redirecting the 32-bit build's writes to the
# Windows folder) and declares no DPI awareness: the game is not DPI-aware, and the program
# must see the same coordinates as the game (its presses are in them; only the read of the
# screen is taken in physical pixels). Both carry the project's version in their version
# resource, and no link time, so that the same commit builds to the same bytes.
set -uo pipefail
build64=$1
source=$2
version=$(sed -n 's/^project(Varnhold VERSION \([0-9][0-9.]*\) .*/\1/p' "$source/CMakeLists.txt")
build32=$(dirname "$build64")/win32
failed=0
check() {
  if eval "$2"; then echo "ok   $1"; else echo "FAIL $1"; failed=$((failed + 1)); fi
}
for target in "$build64/Varnhold.exe:PE32+:x86_64" "$build32/Varnhold.exe:PE32:i686"; do
  exe=${target%%:*}
  rest=${target#*:}
  kind=${rest%%:*}
  arch=${rest#*:}
  check "$exe exists" "[ -f '$exe' ]"
  [ -f "$exe" ] || continue
  check "$exe is $kind" "file '$exe' | grep -q '$kind executable'"
  # The manifest is resource 1 of type 24, the one Windows reads when it starts the program.
  manifest=$("$arch-w64-mingw32-windres" -i "$exe" -J coff -O rc 2>/dev/null |
    sed -n '/^1 24 /,/^END/p' | sed -n 's/^ *"\(.*\)"$/\1/p' | sed 's/""/"/g; s/\\n$//')
  check "$exe carries a manifest" "[ -n \"\$manifest\" ]"
  check "$exe asks to run as the invoker" \
    "grep -q '<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>' <<<\"\$manifest\""
  imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/.*DLL Name: //p' | tr 'A-Z' 'a-z' | sort | tr '\n' ' ')
  check "$exe imports only system DLLs ($imports)" \
    "! echo '$imports' | tr ' ' '\n' | grep -vqE '^(|kernel32\.dll|user32\.dll|gdi32\.dll|shell32\.dll|msvcrt\.dll|comctl32\.dll|advapi32\.dll|winmm\.dll)$'"
  # The process declares none, in its manifest or by a call; reading the screen switches one
  # thread to physical pixels for that read alone (SetThreadDpiAwarenessContext).
  # The PE header's time stamp: at 8 bytes into the header whose offset is at 0x3C.
  header=$(od -An -tu4 -j60 -N4 "$exe" | tr -d ' ')
  stamp=$(od -An -tu4 -j$((header + 8)) -N4 "$exe" | tr -d ' ')
  check "$exe carries no link time (time stamp $stamp)" "[ '$stamp' = 0 ]"
  resource=$("$arch-w64-mingw32-windres" -i "$exe" -J coff -O rc 2>/dev/null)
  numbers="$(sed 's/\./, /g' <<<"$version"), 0"
  for line in "FILEVERSION $numbers" "PRODUCTVERSION $numbers" "VALUE \"FileVersion\", \"$version\"" \
      "VALUE \"ProductVersion\", \"$version\"" 'VALUE "ProductName", "Varnhold"' \
      'VALUE "OriginalFilename", "Varnhold.exe"' 'VALUE "FileDescription", "Varnhold: '; do
    check "$exe's version resource holds $line" "grep -qF -- \"\$line\" <<<\"\$resource\""
  done
  check "$exe declares no DPI awareness" "! grep -aqiE '<dpiAware|SetProcessDPIAware|SetProcessDpiAwareness' '$exe'"
done
[ $failed -eq 0 ]
