#!/usr/bin/env bash
# arcdim-cli's own options: --version prints the project version; --help and -h print the usage
# (every command on a line of its own) on standard output and exit 0; a missing or unknown
# command prints the same usage on standard error and exits 2.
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

echo "cli options: $failures failed"
((failures == 0))
