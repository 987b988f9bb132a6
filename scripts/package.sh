#!/usr/bin/env bash
# Builds the release and writes <dist>/Varnhold-<version>.zip (dist/ unless told): the
# 32-bit Varnhold.exe at its root (it runs on every Windows), the 64-bit one in x64/, the
# players' guides README.txt (English) and README.ru.txt (Russian), CHANGES.txt (all three
# with CRLF line ends, the guides UTF-8 with a byte order mark) and SHA256SUMS of those five.
# The same commit gives the same bytes on any machine with the same tool versions: the
# programs carry no link time and no paths, and the zip holds its entries in a fixed order,
# with the commit's time and fixed permissions. VARNHOLD_BUILD chooses the build folder.
# Usage: package.sh [--dirty] [<dist>]. A tree with uncommitted changes is refused, as its
# package would carry the commit's name and time without being the commit's; --dirty packages
# it anyway, as Varnhold-<version>-dirty.zip.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VARNHOLD_BUILD:-$root/build}
dirty_allowed=false
dist_arg=
for arg in "$@"; do
  case $arg in
    --dirty) dirty_allowed=true ;;
    -*) echo "usage: package.sh [--dirty] [<dist>]" >&2; exit 2 ;;
    *) dist_arg=$arg ;;
  esac
done
# shellcheck source=release-rules.sh
source "$root/scripts/release-rules.sh"

version=$(release_version "$root")
if [ -z "$version" ]; then
  echo "package.sh: no project VERSION in CMakeLists.txt" >&2
  exit 1
fi
# Untracked files count: a new source file is built by the globs in CMakeLists.txt.
name=Varnhold-$version
if [ -n "$(git -C "$root" status --porcelain 2>/dev/null)" ]; then
  if [ "$dirty_allowed" != true ]; then
    echo "package.sh: the tree has uncommitted changes, so the package would not be the commit's;" \
      "commit them, or package anyway with --dirty (the zip is then named $name-dirty.zip)." >&2
    exit 1
  fi
  name=$name-dirty
  echo "package.sh: the tree has uncommitted changes; packaging it as $name.zip" >&2
fi
# A changed tree's entries carry its commit's time too, so that packaging it twice gives the
# same bytes; its name says it is not that commit's.
epoch=$(release_epoch "$root")
if [ -z "$epoch" ]; then
  echo "package.sh: no commit time: not a git clone, and SOURCE_DATE_EPOCH is not set" >&2
  exit 1
fi
dist=$(mkdir -p "${dist_arg:-$root/dist}" && cd "${dist_arg:-$root/dist}" && pwd)

"$root/scripts/setup.sh"

for arch in x86_64 i686; do
  dir=$build/win64
  [ "$arch" = i686 ] && dir=$build/win32
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$arch.cmake" >/dev/null
  cmake --build "$dir" -j"$(nproc)" --target Varnhold >/dev/null
done

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/x64"
cp "$build/win32/Varnhold.exe" "$stage/Varnhold.exe"
cp "$build/win64/Varnhold.exe" "$stage/x64/Varnhold.exe"
crlf() { sed 's/\r$//; s/$/\r/'; }
# A byte order mark tells every Notepad that a players' guide is UTF-8.
for guide in README.txt README.ru.txt; do
  { printf '\xEF\xBB\xBF'; sed "s/@VERSION@/$version/g" "$root/release/$guide" | crlf; } >"$stage/$guide"
done
crlf <"$root/CHANGES.md" >"$stage/CHANGES.txt"
entries=(Varnhold.exe x64/Varnhold.exe README.txt README.ru.txt CHANGES.txt)
(cd "$stage" && sha256sum "${entries[@]}" >SHA256SUMS)
entries+=(SHA256SUMS)

# Fixed permissions and times; zip stores local time, so the time zone is fixed too. -X
# leaves out the owner and the extra time fields, -D the folder entry.
(cd "$stage" && chmod 644 "${entries[@]}" && touch -d "@$epoch" "${entries[@]}")
zip=$dist/$name.zip
rm -f "$zip"
(cd "$stage" && TZ=$release_time_zone zip -X -D -9 -q "$zip" "${entries[@]}")
(cd "$dist" && sha256sum "$name.zip" >"$name.zip.sha256")
echo "$zip"
cat "$dist/$name.zip.sha256"
