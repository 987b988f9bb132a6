#!/usr/bin/env bash
# Makes the pictures of the player's first page (docs/pictures/) again from the practice
# screen: runs the run command without a display, which presses every action's key and saves
# a screenshot before and after each, and crops those of F10, F11 and F6 to the two heroes'
# armies or equipment, the picture before above the one after. Run it when the practice
# screen or the demo position changes, and commit the pictures.
# Usage: scripts/pictures.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VARNHOLD_BUILD:-$root/build}
shots=$build/screenshots
out=$root/docs/pictures

env -u DISPLAY "$root/scripts/run.sh" >"$build/pictures-run.log" 2>&1 ||
  { echo "pictures.sh: the run command failed; its output is in $build/pictures-run.log" >&2; exit 1; }

# The screenshots are of the practice screen's window as Wine frames it without a window
# manager: its 800 x 600 client area below a title bar, 806 x 625 in all. The crops are in
# those pixels: the armies' row with its counts, and the equipment down to the last slots.
armies=790x78+10+124
equipment=790x322+10+200
# pair NAME KEY AREA: the screenshots before and after KEY, cropped to AREA and stacked with a
# white band between them, written to $out/NAME.png.
pair() {
  local before after size
  before=$(ls "$shots"/*-before-"$2".png)
  after=$(ls "$shots"/*-after-"$2".png)
  size=$(identify -format '%wx%h' "$before")
  [ "$size" = 806x625 ] ||
    { echo "pictures.sh: $before is $size, not the 806 x 625 window the crops are for" >&2; exit 1; }
  convert "$before" -crop "$3" +repage \( -size "${3%%x*}x10" xc:white \) \
    \( "$after" -crop "$3" +repage \) -append -strip "$out/$1.png"
  echo "  $out/$1.png"
}
mkdir -p "$out"
echo "Pictures:"
pair exchange-armies F10 "$armies"
pair exchange-artifacts F11 "$equipment"
pair gather-armies F6 "$armies"
