#!/usr/bin/env bash
# The console companion's own paths: "run" joins DIR and the file names by the system's rules (on
# POSIX a backslash is part of a folder's name), and "preview --png" writes its PNG and nothing
# beside it, leaving a file named like OUT.png.svg as it was.
set -uo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL $1"; failures=$((failures + 1)); }

host='hp1 0 0\r\nhp2 100 0\r\nhp3 150 0\r\nhp4 0 100\r\nci 0 0 50\r\n'

# A folder whose name ends in a backslash: both files are read and written inside it.
mkdir "$work/inner\\"
printf "$host" >"$work/inner\\/JWC_TEMP.TXT"
"$cli" run "$work/inner\\" || fail "run: status $?"
grep -q '^ci' "$work/inner\\/JWC_TEMP.TXT" || fail "run: the exchange file in 'inner\\' holds no output"
[[ -f "$work/inner\\/ArcDim.dat" ]] || fail "run: no settings file in 'inner\\'"
[[ $(ls -A "$work") == 'inner\' ]] || fail "run: files beside the folder: $(ls -A "$work")"

# preview --png alone: a file named like the PNG plus .svg survives, nothing else is left.
mkdir "$work/pic"
printf "$host" >"$work/pic/host.txt"
printf 'not to be touched' >"$work/pic/pic.png.svg"
"$cli" preview "$work/pic/host.txt" --png "$work/pic/pic.png" || fail "preview: status $?"
[[ $(cat "$work/pic/pic.png.svg") == 'not to be touched' ]] || fail "preview: pic.png.svg was changed"
[[ $(head -c 8 "$work/pic/pic.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
  fail "preview: pic.png is no PNG"
[[ $(ls -A "$work/pic" | tr '\n' ' ') == 'host.txt pic.png pic.png.svg ' ]] ||
  fail "preview: left in the folder: $(ls -A "$work/pic" | tr '\n' ' ')"

echo "cli paths: $failures failed"
((failures == 0))
