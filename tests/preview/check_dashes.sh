#!/usr/bin/env bash
# Dashed whole circles and ellipses: the program's own renderer (`--raster`) and rsvg-convert's
# rendering of the SVG put the dashes in the same places. Compared over the pixels that either
# picture inks (thin lines are smoothed differently, so a pixel counts as differing only past half
# the colour range); dashes that run the other way round differ on a good part of them.
#   check_dashes.sh CLI FILE
set -euo pipefail
cli=$1 file=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
floor=98.0  # percent of the inked pixels that must agree

"$cli" preview "$file" -o "$work/p.svg" --raster "$work/ours.png"
rsvg-convert --background-color=white -o "$work/theirs.png" "$work/p.svg"
# The pixels either picture inks: the darker of the two, not white.
inked=$(convert "$work/ours.png" "$work/theirs.png" -compose darken -composite -fuzz 10% \
  -fill black +opaque white -fill white -opaque white -negate -format '%[fx:round(w*h*mean)]' info:)
differing=$(compare -metric AE -fuzz 50% "$work/ours.png" "$work/theirs.png" null: 2>&1 || true)
share=$(awk -v d="$differing" -v t="$inked" 'BEGIN { printf "%.2f", (t > 0) ? 100 * (1 - d / t) : 0 }')
if [[ $inked -gt 0 ]] && awk -v s="$share" -v f="$floor" 'BEGIN { exit !(s >= f) }'; then
  echo "ok   dashes agree on $share% of $inked inked pixels"
else
  echo "FAIL dashes agree on $share% of $inked inked pixels (at least $floor% expected)"
  exit 1
fi
