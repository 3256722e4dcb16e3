#!/usr/bin/env bash
# Compares the program's own renderer with rsvg-convert on the same pictures: each host file is
# drawn as SVG and, in the same view and size, by the renderer (`--raster`, which `--png` is too);
# rsvg-convert renders the SVG, an independent reading of what the SVG writer wrote. Prints, per
# file, the share of pixels whose colours agree within the tolerance, with and without texts (the
# fonts' hinting differs), and fails below the floor. (rsvg-convert draws a text at its natural
# width whatever its textLength: a picture full of texts stretched or spaced by their style
# agrees less, with texts, for that reason alone.)
#   check_likeness.sh CLI FILE...
set -euo pipefail
cli=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tolerance=10%  # per pixel, of the largest colour difference
floor=99.0     # percent of pixels that must agree

failures=0
for file in "$@"; do
  name=$(basename "$file")
  "$cli" preview "$file" -o "$work/a.svg" --raster "$work/ours.png"
  # The same picture without texts: every text element dropped from the host's file.
  grep -v -E '^(ch|cv|cs|cr|co|cp|ct|ck|cz|c2) ' "$file" >"$work/plain.txt" || true
  "$cli" preview "$work/plain.txt" -o "$work/b.svg" --raster "$work/ours-plain.png"
  for kind in with without; do
    if [[ $kind == with ]]; then svg=a.svg ours=ours.png; else svg=b.svg ours=ours-plain.png; fi
    rsvg-convert --background-color=white -o "$work/theirs.png" "$work/$svg"
    total=$(identify -format '%[fx:w*h]' "$work/$ours")
    differing=$(compare -metric AE -fuzz "$tolerance" "$work/$ours" "$work/theirs.png" null: 2>&1 || true)
    share=$(awk -v d="$differing" -v t="$total" 'BEGIN { printf "%.2f", 100 * (1 - d / t) }')
    verdict=ok
    if awk -v s="$share" -v f="$floor" 'BEGIN { exit !(s < f) }'; then
      verdict=FAIL
      failures=$((failures + 1))
    fi
    echo "$verdict  $name, $kind texts: $share% of $total pixels within $tolerance"
  done
done
exit $((failures > 0))
