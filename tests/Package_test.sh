#!/usr/bin/env bash
# The release package, made twice from the build in <build> by scripts/package.sh: both come
# out byte for byte the same, hold their entries in the fixed order with the commit's time,
# their checksums hold, and the players' texts have Windows line ends.
# Usage: tests/Package_test.sh <build> <source>
set -uo pipefail
build=$1
root=$2
failed=0
check() {
  if eval "$2"; then echo "ok   $1"; else echo "FAIL $1"; failed=$((failed + 1)); fi
}
# shellcheck source=../scripts/release-rules.sh
source "$root/scripts/release-rules.sh"
version=$(release_version "$root")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for run in 1 2; do
  VARNHOLD_BUILD=$build "$root/scripts/package.sh" "$work/dist$run" >"$work/package$run.log" 2>&1
  check "package.sh run $run succeeds" "[ $? -eq 0 ]" || sed 's/^/     /' "$work/package$run.log"
done
zip1=$work/dist1/Varnhold-$version.zip
zip2=$work/dist2/Varnhold-$version.zip
check "it writes Varnhold-$version.zip" "[ -f '$zip1' ]"
[ -f "$zip1" ] || exit 1
check "packaging twice gives the same bytes" "cmp -s '$zip1' '$zip2'"
entries=$(zipinfo -1 "$zip1" | tr '\n' ' ')
check "the entries in order: $entries" \
  "[ '$entries' = 'Varnhold.exe x64/Varnhold.exe README.txt CHANGES.txt SHA256SUMS ' ]"
# zipinfo -T prints each entry's time as yyyymmdd.hhmmss; zip keeps even seconds, rounding
# an odd one up.
epoch=$(release_epoch "$root")
expected=$(TZ=$release_time_zone date -d "@$(((epoch + 1) / 2 * 2))" +%Y%m%d.%H%M%S)
times=$(TZ=$release_time_zone zipinfo -T -l "$zip1" | awk 'NF >= 9 && $1 ~ /^-/ {print $8}' | sort -u | tr '\n' ' ')
check "every entry has the commit's time $expected ($times)" "[ '$times' = '$expected ' ]"

mkdir "$work/unpacked"
(cd "$work/unpacked" && unzip -q "$zip1")
check "the checksums in SHA256SUMS hold" "(cd '$work/unpacked' && sha256sum --quiet -c SHA256SUMS)"
check "the 32-bit build is at the root" "cmp -s '$work/unpacked/Varnhold.exe' '$build/win32/Varnhold.exe'"
check "the 64-bit build is in x64" "cmp -s '$work/unpacked/x64/Varnhold.exe' '$build/win64/Varnhold.exe'"
for text in README.txt CHANGES.txt; do
  check "$text has CRLF line ends only" \
    "[ \$(grep -c \$'\\r\$' '$work/unpacked/$text') -eq \$(wc -l <'$work/unpacked/$text') ]"
done
check "README.txt names the version" "grep -q 'Varnhold $version' '$work/unpacked/README.txt'"
[ $failed -eq 0 ]
