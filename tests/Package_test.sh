#!/usr/bin/env bash
# The release package, made by scripts/package.sh from the build in <build>. From a committed
# tree, made twice: both come out byte for byte the same, hold their entries in the fixed
# order with the commit's time, their checksums hold, both programs are within the release's
# size limit (past it, their largest parts are listed), and the players' texts have Windows
# line ends. Both players' guides (English and Russian) are UTF-8 with a byte order mark, and quote
# what the program shows in their language, as guide_check (tests/GuideQuotes.h, built in
# <build>/native) finds it: every action's name with its default key and every text of the
# tooltip, the notifications, the tray menu and the keys' window. A tree with uncommitted
# changes (a file changed, or a new one) is refused with a sentence that says why and what to
# do, and with --dirty is packaged under a name that says so. package.sh asks git about the
# tree: git is pointed here at a scratch repository whose state the test sets, so the source
# tree may be in any state and is left as it is; the programs packaged are the source tree's,
# built into <build>.
# Usage: tests/Package_test.sh <build> <source>
set -uo pipefail
build=$1
root=$2
failed=0
# check WHAT CONDITION: prints the outcome and fails with it, so that "check ... || show" shows
# what went wrong.
check() {
  if eval "$2"; then echo "ok   $1"; else echo "FAIL $1"; failed=$((failed + 1)); return 1; fi
}
# shellcheck source=../scripts/release-rules.sh
source "$root/scripts/release-rules.sh"
version=$(release_version "$root")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The scratch repository: one commit, at an odd second (zip keeps even ones).
repo=$work/repo
git init -q "$repo"
echo committed >"$repo/tracked.txt"
git -C "$repo" add tracked.txt
GIT_AUTHOR_DATE="@1717070401 +0000" GIT_COMMITTER_DATE="@1717070401 +0000" \
  git -C "$repo" -c user.name=Package -c user.email=package@example.invalid commit -q -m "one commit"
# package ARGS...: package.sh on the source tree, git asked about the scratch repository.
package() {
  GIT_DIR=$repo/.git GIT_WORK_TREE=$repo VARNHOLD_BUILD=$build "$root/scripts/package.sh" "$@"
}

for run in 1 2; do
  package "$work/dist$run" >"$work/package$run.log" 2>&1
  check "package.sh run $run succeeds" "[ $? -eq 0 ]" || sed 's/^/     /' "$work/package$run.log"
done
zip1=$work/dist1/Varnhold-$version.zip
zip2=$work/dist2/Varnhold-$version.zip
check "it writes Varnhold-$version.zip" "[ -f '$zip1' ]"
[ -f "$zip1" ] || exit 1
check "packaging twice gives the same bytes" "cmp -s '$zip1' '$zip2'"
entries=$(zipinfo -1 "$zip1" | tr '\n' ' ')
check "the entries in order: $entries" \
  "[ '$entries' = 'Varnhold.exe x64/Varnhold.exe README.txt README.ru.txt CHANGES.txt SHA256SUMS ' ]"
# zipinfo -T prints each entry's time as yyyymmdd.hhmmss; zip keeps even seconds, rounding
# an odd one up.
epoch=$(GIT_DIR=$repo/.git GIT_WORK_TREE=$repo release_epoch "$root")
expected=$(TZ=$release_time_zone date -d "@$(((epoch + 1) / 2 * 2))" +%Y%m%d.%H%M%S)
times=$(TZ=$release_time_zone zipinfo -T -l "$zip1" | awk 'NF >= 9 && $1 ~ /^-/ {print $8}' | sort -u | tr '\n' ' ')
check "every entry has the commit's time $expected ($times)" "[ '$times' = '$expected ' ]"

mkdir "$work/unpacked"
(cd "$work/unpacked" && unzip -q "$zip1")
check "the checksums in SHA256SUMS hold" "(cd '$work/unpacked' && sha256sum --quiet -c SHA256SUMS)"
check "the 32-bit build is at the root" "cmp -s '$work/unpacked/Varnhold.exe' '$build/win32/Varnhold.exe'"
check "the 64-bit build is in x64" "cmp -s '$work/unpacked/x64/Varnhold.exe' '$build/win64/Varnhold.exe'"
# Each program within the limit; past it, what takes the room, from the build's link map.
for exe in Varnhold.exe:win32 x64/Varnhold.exe:win64; do
  file=$work/unpacked/${exe%%:*}
  bytes=$(stat -c %s "$file")
  check "${exe%%:*} has $bytes bytes, at most $release_exe_limit" "[ $bytes -le $release_exe_limit ]" || {
    echo "     its largest parts (bytes, file), from $build/${exe#*:}/Varnhold.map:"
    "$root/scripts/exe-parts.sh" "$build/${exe#*:}/Varnhold.map" | sed 's/^/     /'
  }
done
for text in README.txt README.ru.txt CHANGES.txt; do
  check "$text has CRLF line ends only" \
    "[ \$(grep -c \$'\\r\$' '$work/unpacked/$text') -eq \$(wc -l <'$work/unpacked/$text') ]"
done
guide_check=$build/native/tests/guide_check
for guide in README.txt:english README.ru.txt:russian; do
  text=${guide%%:*}
  language=${guide#*:}
  file=$work/unpacked/$text
  check "$text starts with a byte order mark" "[ \"\$(head -c 3 '$file' | od -An -tx1 | tr -d ' ')\" = efbbbf ]"
  check "$text is UTF-8" "iconv -f UTF-8 -t UTF-8 '$file' >/dev/null 2>&1"
  check "$text names the version" "grep -q 'Varnhold $version' '$file'"
  if [ -x "$guide_check" ]; then
    "$guide_check" "$language" "$file" >"$work/$text.missing" 2>&1
    check "$text quotes every action's key and every text the program shows in $language" "[ $? -eq 0 ]" ||
      sed 's/^/     /' "$work/$text.missing"
  else
    check "guide_check is built in $build/native (scripts/build.sh builds it)" false
  fi
done

# A changed tree: refused before anything is built or written, then packaged with --dirty.
refusal="package.sh: the tree has uncommitted changes, so the package would not be the commit's; commit them, or package anyway with --dirty (the zip is then named Varnhold-$version-dirty.zip)."
for change in "a committed file changed" "a new file"; do
  if [ "$change" = "a new file" ]; then
    git -C "$repo" checkout -q -- tracked.txt
    echo new >"$repo/untracked.txt"
  else
    echo changed >>"$repo/tracked.txt"
  fi
  out=$work/refused-${change// /-}
  package "$out" >"$out.log" 2>&1
  check "with $change package.sh fails" "[ $? -ne 0 ]"
  check "with $change it says why and what to do: $(tr '\n' ' ' <"$out.log" | head -c 300)" \
    "grep -qxF \"\$refusal\" '$out.log'"
  check "with $change it writes nothing" "[ ! -e '$out' ]"
done
package "$work/dirty" --dirty >"$work/dirty.log" 2>&1
check "with --dirty a changed tree is packaged" "[ $? -eq 0 ]" || sed 's/^/     /' "$work/dirty.log"
check "with --dirty the zip is named Varnhold-$version-dirty.zip: $(ls "$work/dirty" 2>/dev/null | tr '\n' ' ')" \
  "[ -f '$work/dirty/Varnhold-$version-dirty.zip' ] && [ ! -e '$work/dirty/Varnhold-$version.zip' ]"
check "with --dirty its checksum names it" \
  "grep -q ' Varnhold-$version-dirty.zip\$' '$work/dirty/Varnhold-$version-dirty.zip.sha256'"
[ $failed -eq 0 ]
