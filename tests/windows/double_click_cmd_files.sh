#!/usr/bin/env bash
# The two files of the Windows folder that a double click runs: each, started
# by cmd from another folder, runs nuperika.exe on the Solq.txt beside it and
# waits for a key (here the piped line end) before the window would close.
#   double_click_cmd_files.sh WORK_DIR NUPERIKA_EXE CMD_DIR PUZZLE WINE...
set -uo pipefail
work=$1 exe=$2 cmd_dir=$3 puzzle=$4
shift 4
rm -rf "$work" && mkdir -p "$work/フォルダ" "$work/elsewhere" || exit 1
box=$work/フォルダ
cp "$exe" "$box/nuperika.exe" && cp "$puzzle" "$box/Solq.txt" && cp "$cmd_dir"/*.cmd "$box/" || exit 1
failed=0
for pair in "ヒント.cmd --hint" "解き方.cmd --explain"; do
  file=${pair% *} option=${pair#* }
  # What the program itself writes there, run directly.
  (cd "$box" && "$@" nuperika.exe "$option" Solq.txt </dev/null >"$work/direct.txt" 2>&1)
  (cd "$work/elsewhere" && printf '\r\n' | "$@" cmd /c "Z:${box//\//\\}\\$file" >"$work/out.txt" 2>&1)
  status=$?
  direct_size=$(stat -c %s "$work/direct.txt")
  if [ "$status" != 0 ]; then
    echo "FAIL: $file: status $status" >&2
    failed=1
  elif [[ $(iconv -f CP932 -t UTF-8 "$work/direct.txt") != *第1手* ]]; then
    echo "FAIL: $option gave no first step: $(iconv -f CP932 -t UTF-8 "$work/direct.txt")" >&2
    failed=1
  elif ! cmp -s <(head -c "$direct_size" "$work/out.txt") "$work/direct.txt"; then
    echo "FAIL: $file did not show what $option shows:" >&2
    iconv -f CP932 -t UTF-8 "$work/out.txt" >&2
    failed=1
  elif [ "$(stat -c %s "$work/out.txt")" -le "$direct_size" ]; then
    echo "FAIL: $file did not wait for a key after it" >&2
    failed=1
  else
    echo "ok: $file"
  fi
done
exit "$failed"
