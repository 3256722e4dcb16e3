#!/usr/bin/env bash
# A host file (UTF-16 with its mark) whose text holds every UTF-16 code unit but the line breaks:
# its preview must still parse as XML.
set -euo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

perl -e '
  binmode STDOUT;
  sub units { print pack("v*", map { ord } split //, $_[0]) }
  print "\xFF\xFE";
  units("hp1 0 0\r\nch 0 0 1 0 \"");
  print pack("v*", grep { $_ != 10 && $_ != 13 } 0 .. 0xFFFF);
  units("\r\n");
' >"$work/every_unit.txt"

"$cli" preview "$work/every_unit.txt" -o "$work/every_unit.svg"
grep -q '<text' "$work/every_unit.svg"
xmllint --noout "$work/every_unit.svg"
echo "ok   every code unit: the SVG parses"
