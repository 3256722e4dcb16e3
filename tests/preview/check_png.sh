#!/usr/bin/env bash
# Renders a host file holding every entity kind to PNG and checks a few pixels: the red solid is
# filled, the blue extension arc passes through its circle, the paper stays white elsewhere. The
# PNG is the pane's picture: --png and --raster write the same file.
set -euo pipefail
cli=$1 fixture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cli" preview "$fixture" -o "$work/p.svg" --png "$work/p.png" --raster "$work/r.png"

# data-view="MINX MAXY PX_PER_UNIT MARGIN" maps drawing units to pixels.
read -r minx maxy k margin < <(grep -o 'data-view="[^"]*"' "$work/p.svg" | cut -d'"' -f2)
px() { awk -v x="$1" -v y="$2" -v minx="$minx" -v maxy="$maxy" -v k="$k" -v m="$margin" \
  'BEGIN { printf "%d %d", m + (x - minx) * k + 0.5, m + (maxy - y) * k + 0.5 }'; }

# The colour at a drawing point as "r,g,b"; with a radius, the darkest pixel around it.
colour_at() {
  local x y r=${3:-0}
  read -r x y < <(px "$1" "$2")
  convert "$work/p.png" -crop "$((2 * r + 1))x$((2 * r + 1))+$((x - r))+$((y - r))" +repage \
    -format '%[fx:int(255*minima.r)],%[fx:int(255*minima.g)],%[fx:int(255*minima.b)]' info:
}

failures=0
expect() {  # expect NAME ACTUAL PATTERN
  if [[ $2 =~ $3 ]]; then echo "ok   $1 ($2)"; else echo "FAIL $1: got $2"; failures=$((failures + 1)); fi
}
# A one-pixel line is smoothed into its neighbours: blue dominates, the other channels stay low.
blueish='^([0-9]|[1-9][0-9]|1[0-2][0-9]),([0-9]|[1-9][0-9]|1[0-2][0-9]),2[0-9][0-9]$'

expect "solid filled red" "$(colour_at 235 235)" '^255,0,0$'
expect "arc r=100 at 45 degrees" "$(colour_at 70.7107 70.7107 2)" "$blueish"
expect "arc r=200 at 30 degrees" "$(colour_at 173.205 100 2)" "$blueish"
expect "arc r=100 ends at 90 degrees" "$(colour_at -17.3648 98.4808 2)" '^255,255,255$'
expect "empty paper" "$(colour_at 150 60)" '^255,255,255$'
expect "--png is --raster" "$(cmp -s "$work/p.png" "$work/r.png" && echo same || echo different)" \
  '^same$'
echo "$((6 - failures)) passed, $failures failed"
((failures == 0))
