#!/usr/bin/env bash
# What arcdim-cli's exit status promises about files: "run" exits 0 only when OK wrote both the
# exchange file and the settings file, and otherwise 1 with the window's message on standard
# output and each file it could not write named on standard error; "preview" exits 1 when a file
# does not exist or cannot be read; "emit" and "preview" exit 1, naming the output, when what they
# write cannot be written; "run" adds 4 to its status when a picture cannot be written, after
# telling how the window ended; "emit" says what it leaves out. A file name that begins with "-" is
# never taken for an option of the PNG converter, which never waits for standard input. Folders and
# files that cannot be written or read are made so for an unprivileged user, who runs the
# program (root ignores permissions, so as root the program runs as the user nobody).
set -uo pipefail
cli=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"

failures=0
fail() { echo "FAIL $1"; failures=$((failures + 1)); }

# as_user CMD...: runs CMD as an unprivileged user.
as_user() {
  if [[ $(id -u) == 0 ]]; then
    setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
  else
    "$@"
  fi
}

# as_user_for SECONDS CMD...: as as_user, stopped after SECONDS. The user changes last, so that only
# the program itself runs unprivileged: the time limit needs no way into the build's folder, which
# may be a private one.
as_user_for() {
  local seconds=$1
  shift
  if [[ $(id -u) == 0 ]]; then
    timeout "$seconds" setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
  else
    timeout "$seconds" "$@"
  fi
}

# run ARG...: the program's exit status in $status, its output in $work/out and $work/err.
run() { as_user "$cli" "$@" >"$work/out" 2>"$work/err"; status=$?; }

host='hp1 0 0\r\nhp2 100 0\r\nhp3 150 0\r\nhp4 0 100\r\n'

# folder NAME: a fresh folder holding the host's file, writable by the user who runs the program.
folder() {
  mkdir "$work/$1"
  printf "$host" >"$work/$1/JWC_TEMP.TXT"
  chmod -R a+rwX "$work/$1"
}

folder ok
run run "$work/ok"
[[ $status == 0 && ! -s "$work/err" && -f "$work/ok/ArcDim.dat" ]] ||
  fail "run ok: status $status, stderr '$(cat "$work/err")'"
grep -q '^ci' "$work/ok/JWC_TEMP.TXT" || fail "run ok: the exchange file holds no output"

# The settings file's name is taken by a folder: the drawing is written, the settings are not.
folder settings
mkdir -m 777 "$work/settings/ArcDim.dat"
run run "$work/settings"
[[ $status == 1 ]] || fail "settings: status $status"
[[ $(cat "$work/err") == "arcdim-cli run: cannot write $work/settings/ArcDim.dat" ]] ||
  fail "settings: stderr '$(cat "$work/err")'"
# The window's message box: the drawing was made, the settings file could not be written.
[[ $(head -n 1 "$work/out") == "message 寸法は作図しましたが、設定ファイルに書き込めませんでした。"* &&
   $(sed -n 2p "$work/out") == "$work/settings/ArcDim.dat" ]] ||
  fail "settings: message '$(cat "$work/out")'"
grep -q '^ci' "$work/settings/JWC_TEMP.TXT" || fail "settings: the exchange file holds no output"

# A folder the user cannot write into: neither file can be saved, and both are named.
folder readonly
chmod 555 "$work/readonly"
run run "$work/readonly"
[[ $status == 1 ]] || fail "read-only folder: status $status"
grep -qx "arcdim-cli run: cannot write $work/readonly/JWC_TEMP.TXT" "$work/err" ||
  fail "read-only folder: exchange file not named in '$(cat "$work/err")'"
grep -qx "arcdim-cli run: cannot write $work/readonly/ArcDim.dat" "$work/err" ||
  fail "read-only folder: settings file not named in '$(cat "$work/err")'"
[[ $(head -n 1 "$work/out") == "message 次のファイルに書き込めませんでした。"* &&
   $(sed -n 2,3p "$work/out") == "$work/readonly/JWC_TEMP.TXT"$'\n'"$work/readonly/ArcDim.dat" ]] ||
  fail "read-only folder: message '$(cat "$work/out")'"
cmp -s "$work/readonly/JWC_TEMP.TXT" <(printf "$host") ||
  fail "read-only folder: the host's file was changed"

# A host file the user cannot read: OK says so and writes nothing.
folder unreadable
chmod 000 "$work/unreadable/JWC_TEMP.TXT"
run run "$work/unreadable"
[[ $status == 3 && $(cat "$work/out") == "message JWC_TEMP.TXT を読み込めません" &&
   ! -e "$work/unreadable/ArcDim.dat" ]] ||
  fail "unreadable host file: status $status, stdout '$(cat "$work/out")'"

# Cancel writes nothing and so cannot fail to write.
run run "$work/readonly" --cancel
[[ $status == 0 && ! -s "$work/err" ]] || fail "cancel: status $status"

printf "$host" >"$work/readable.txt"
printf "$host" >"$work/unreadable.txt"
chmod 644 "$work/readable.txt"
chmod 000 "$work/unreadable.txt"
run preview "$work/readable.txt"
[[ $status == 0 && -s "$work/out" ]] || fail "preview: status $status"
for bad in "$work/missing.txt" "$work/unreadable.txt"; do
  run preview "$work/readable.txt" "$bad"
  [[ $status == 1 && ! -s "$work/out" && $(cat "$work/err") == *"$bad"* ]] ||
    fail "preview $bad: status $status, stderr '$(cat "$work/err")'"
done

# Output that cannot be written: a full device, a folder that does not exist.
folder outputs
for command in "emit $work/readable.txt" "preview $work/readable.txt"; do
  # shellcheck disable=SC2086
  as_user "$cli" $command >/dev/full 2>"$work/err"; status=$?
  [[ $status == 1 && $(cat "$work/err") == *"standard output"* ]] ||
    fail "$command > /dev/full: status $status, stderr '$(cat "$work/err")'"
done
for command in "emit $work/readable.txt -o" "preview $work/readable.txt -o"; do
  # shellcheck disable=SC2086
  run $command "$work/missing-folder/x.svg"
  [[ $status == 1 && $(cat "$work/err") == *"$work/missing-folder/x.svg"* ]] ||
    fail "$command missing-folder/x.svg: status $status, stderr '$(cat "$work/err")'"
done

# A picture that cannot be written never hides how the window ended: standard output tells the
# dialog's outcome as it does without a picture, standard error then names each picture that
# could not be written, and the status is the dialog's own plus 4. Each row: the folder's name,
# "dat" when its settings file's name is taken by a folder, the arguments after the folder (@
# stands for the folder), the status, how standard output begins (\n between lines), the files
# that standard error names (; between them), and whether the exchange file then holds the
# dimension or is still the host's.
missing="$work/missing-folder"
tip='tip 「長さ」は 0 より大きく 1000 以下の数にしてください'
while IFS='|' read -r name setup args expected stdout named drawn; do
  folder "$name"
  [[ $setup == dat ]] && mkdir -m 777 "$work/$name/ArcDim.dat"
  args=${args//@/$work/$name/} named=${named//@/$work/$name/}
  # shellcheck disable=SC2086
  run run "$work/$name" $args
  what="run $name $args"
  [[ $status == "$expected" ]] || fail "$what: status $status, not $expected"
  if [[ -n $stdout ]]; then
    [[ $(cat "$work/out") == "$(printf '%b' "$stdout")"* ]] || fail "$what: stdout '$(cat "$work/out")'"
  else
    [[ ! -s "$work/out" ]] || fail "$what: stdout '$(cat "$work/out")'"
  fi
  IFS=';' read -ra files <<<"$named"
  [[ $(grep -c 'cannot write' "$work/err") == "${#files[@]}" ]] ||
    fail "$what: stderr '$(cat "$work/err")'"
  for file in "${files[@]}"; do
    grep -qxF "arcdim-cli run: cannot write $file" "$work/err" ||
      fail "$what: $file not named in '$(cat "$work/err")'"
  done
  if [[ $drawn == yes ]]; then
    grep -q '^ci' "$work/$name/JWC_TEMP.TXT" || fail "$what: no dimension in the exchange file"
  else
    cmp -s "$work/$name/JWC_TEMP.TXT" <(printf "$host") || fail "$what: the host's file was changed"
  fi
done <<EOF
refused-raster||--set Edit7=abc --raster /dev/full|7|focus Edit7\n$tip\n|/dev/full|no
refused-written||--set Edit7=abc --raster @x.png --preview @x.svg|3|focus Edit7\n$tip\n||no
ok-raster||--raster /dev/full|4||/dev/full|yes
ok-both||--preview $missing/x.svg --raster /dev/full|4||$missing/x.svg;/dev/full|yes
ok-written||--preview @x.svg --raster @x.png|0|||yes
unsaved-raster|dat|--raster /dev/full|5|message 寸法は作図しましたが、設定ファイルに書き込めませんでした。|@ArcDim.dat;/dev/full|yes
cancel-preview||--cancel --preview $missing/x.svg|4||$missing/x.svg|no
bad-control||--set Edit9=1 --raster /dev/full|2|||no
EOF

# A block insertion is read but cannot be written: emit leaves it out, says so, and succeeds.
printf 'BL 10 20 door\nci 0 0 5\n' >"$work/block.txt"
chmod 644 "$work/block.txt"
run emit "$work/block.txt"
[[ $status == 0 && $(cat "$work/out") == *"ci 0 0 5"* && $(cat "$work/out") != *BL* &&
   $(cat "$work/err") == *"1 block insertion (BL) left out"* ]] ||
  fail "emit with a block: status $status, stderr '$(cat "$work/err")'"

# Names that look like options are files, and the PNG is written without reading standard input
# (here a pipe that stays open: reading it would wait until the timeout).
cd "$work/outputs" || exit 1
for names in "-x.svg x.png" "--zoom=2 y.png" "./plain.svg -z.png"; do
  read -r svg png <<<"$names"
  as_user_for 30 "$cli" preview "$work/readable.txt" -o "$svg" --png "$png" \
    >"$work/out" 2>"$work/err" < <(sleep 60); status=$?
  [[ $status == 0 && -s "$svg" && $(head -c 8 -- "$png" | od -An -c | tr -d ' ') == '211PNG\r\n032\n' ]] ||
    fail "preview -o $svg --png $png: status $status, stderr '$(cat "$work/err")'"
done
as_user_for 30 "$cli" preview "$work/readable.txt" --png -only.png >"$work/out" 2>"$work/err" \
  < <(sleep 60); status=$?
# The PNG alone is written: the two SVGs of the runs before remain, and no other.
[[ $status == 0 && -s -only.png && $(ls | grep -c '\.svg$') == 2 ]] ||
  fail "preview --png -only.png: status $status, stderr '$(cat "$work/err")'"
cd - >/dev/null || exit 1

echo "cli exit status: $failures failed"
((failures == 0))
