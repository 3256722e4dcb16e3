#!/usr/bin/env bash
# arcdim-cli's own options: --version prints the project version; --help and -h print the usage
# (every command on a line of its own) on standard output and exit 0; a missing or unknown
# command prints the same usage on standard error and exits 2, as does an empty output file name.
set -uo pipefail
cli=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL $1"; failures=$((failures + 1)); }

# run ARG...: the program's exit status in $status, its output in $work/out and $work/err.
run() { "$cli" "$@" >"$work/out" 2>"$work/err"; status=$?; }

run --version
[[ $status == 0 && $(cat "$work/out") == "arcdim-cli $version" && ! -s "$work/err" ]] ||
  fail "--version: status $status, printed '$(cat "$work/out" "$work/err")'"

commands=(dump emit run preview)
usage_lists_every_command() {  # FILE
  grep -qx "usage: arcdim-cli COMMAND \[ARGS\]" "$1" || return 1
  for c in "${commands[@]}" --version --help; do
    [[ $(grep -c "^  arcdim-cli $c\( \|\$\)" "$1") == 1 ]] || { echo "no line for $c"; return 1; }
  done
}

for option in --help -h; do
  run "$option"
  [[ $status == 0 && ! -s "$work/err" ]] || fail "$option: status $status, stderr '$(cat "$work/err")'"
  usage_lists_every_command "$work/out" || fail "$option: usage '$(cat "$work/out")'"
  cp "$work/out" "$work/help$option"
done

for bad in "" frobnicate --versions; do
  if [[ -z $bad ]]; then run; else run "$bad"; fi
  [[ $status == 2 && ! -s "$work/out" ]] || fail "'$bad': status $status, stdout '$(cat "$work/out")'"
  usage_lists_every_command "$work/err" || fail "'$bad': no usage on stderr"
  # The usage on stderr is the one --help prints, after at most one line saying what was wrong.
  tail -n "$(wc -l <"$work/help--help")" "$work/err" | cmp -s - "$work/help--help" ||
    fail "'$bad': a usage other than --help's"
done

# An empty name for an output file is a bad argument: exit 2 with the usage, nothing written and,
# for run, nothing pressed (the host's file stays as it was).
mkdir "$work/dir"
printf 'hp1 0 0\r\nhp2 100 0\r\nhp3 150 0\r\nhp4 0 100\r\n' >"$work/host.txt"
cp "$work/host.txt" "$work/dir/JWC_TEMP.TXT"
for args in "preview|-o" "preview|--png" "preview|--raster" "run|--preview" "run|--raster"; do
  command=${args%|*} option=${args#*|}
  if [[ $command == preview ]]; then
    run preview "$work/dir/JWC_TEMP.TXT" "$option" ''
  else
    run run "$work/dir" "$option" ''
  fi
  [[ $status == 2 && ! -s "$work/out" && $(cat "$work/err") == *usage:* ]] ||
    fail "$command $option '': status $status, stdout '$(head -c 200 "$work/out")'"
  cmp -s "$work/host.txt" "$work/dir/JWC_TEMP.TXT" && [[ $(ls -A "$work/dir") == JWC_TEMP.TXT ]] ||
    fail "$command $option '': the folder holds $(ls -A "$work/dir" | tr '\n' ' ')"
done

# A pane step that cannot run is a bad argument too: the pane not shown, a grip or key that is
# none, a step without its value. Nothing is pressed or written.
for args in "--drag|gap:200,100" "--set|Preview=1|--drag|nowhere:1,1" "--set|Preview=1|--drag|gap:1" \
  "--set|Preview=1|--pane-key|home" "--set|Preview=1|--double-click|1;2" "--set|Preview=1|--drag"; do
  IFS='|' read -r -a step <<<"$args"
  run run "$work/dir" "${step[@]}"
  [[ $status == 2 && ! -s "$work/out" && $(cat "$work/err") == *usage:* ]] ||
    fail "run ${step[*]}: status $status, stdout '$(head -c 200 "$work/out")'"
  cmp -s "$work/host.txt" "$work/dir/JWC_TEMP.TXT" && [[ $(ls -A "$work/dir") == JWC_TEMP.TXT ]] ||
    fail "run ${step[*]}: the folder holds $(ls -A "$work/dir" | tr '\n' ' ')"
done

# A drag of the direction grip turns the written dimension line; one off every grip only pans.
run run "$work/dir" --set Preview=1 --drag 2,2:40,40
[[ $status == 0 ]] || fail "run with a pan: status $status"
cp "$work/dir/JWC_TEMP.TXT" "$work/panned.txt"
cp "$work/host.txt" "$work/dir/JWC_TEMP.TXT"
run run "$work/dir" --set Preview=1 --drag direction:300,40
[[ $status == 0 ]] || fail "run with a drag: status $status"
! cmp -s "$work/panned.txt" "$work/dir/JWC_TEMP.TXT" ||
  fail "the direction drag wrote the same file as a pan"

# The pictures of the pane: fitted to the points and the dimension in the written picture's square
# (1000 by 980 pixels for this host), or, once the window was sized with the pane shown, the pane
# itself at its size (the client area less the settings' 315 pixels).
picture_size() {  # PNG SVG: "WIDTH HEIGHT" of each
  local png
  png=$(od -An -tu1 -j16 -N8 "$1" | awk '{print $3 * 256 + $4, $7 * 256 + $8}')
  echo "$png $(grep -o '<svg [^>]*' "$2" | sed -E 's/.* width="([0-9]+)" height="([0-9]+)".*/\1 \2/')"
}
for args in "--set|Preview=1|1000 980" "--set|Preview=1|--size|915,500|600 500" \
  "--set|Preview=1|--drag|2,2:40,40|--size|715,334|400 334" "--size|915,500|1000 980" \
  "--set|Preview=1|--set|Preview=0|--size|915,500|1000 980"; do
  IFS='|' read -r -a step <<<"$args"
  want=${step[-1]}
  unset 'step[-1]'
  cp "$work/host.txt" "$work/dir/JWC_TEMP.TXT"
  rm -f "$work/dir/ArcDim.dat"
  run run "$work/dir" "${step[@]}" --cancel --raster "$work/pane.png" --preview "$work/pane.svg"
  got=$(picture_size "$work/pane.png" "$work/pane.svg")
  [[ $status == 0 && $got == "$want $want" ]] ||
    fail "run ${step[*]}: status $status, pictures of $got, not $want"
done

echo "cli options: $failures failed"
((failures == 0))
