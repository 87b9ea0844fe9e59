#!/usr/bin/env bash
# The rater and the book refuse an input that is their own standard output or
# standard error: with >> (2>>) they would read back their rows (their
# messages) without end, with > (2>) the shell has emptied the file already.
# Nothing is read, the file stays as the shell left it, and the status is 1.
# The message goes to standard error, or to standard output when standard
# error is an input, or nowhere when both are. A device is no such file:
# /dev/null to /dev/null still works.
#   rate_into_its_input.sh WORK_DIR PROGRAM [LAUNCHER...]
# With a launcher (wine) the message is in the platform's encoding, so there
# it only has to be there.
set -uo pipefail
work=$1
shift
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
typical='1234...8..5....1...8...3456234567.9.56...1..48...........67.....789.234.9..3.5...'
# The last line is no puzzle: its message, read back, would be another.
{
  for _ in $(seq 5000); do echo "$typical"; done
  echo 'no puzzle'
} >original.txt
native=$([ $# = 1 ] && echo yes || echo no)
failed=0 passed=0
fail() { echo "FAIL: $*" >&2; failed=$((failed + 1)); }
pass() { passed=$((passed + 1)); }
# A run that reads its own output grows the file by gigabytes: a failing case
# is stopped at 100 MB.
run() { (ulimit -f 102400 && exec timeout 60 "$@"); }
as_output="は標準出力と同じファイルなので読みません（>> では書いた行をまた読み続け、> ではシェルがもう空にしています）。出力は別のファイルにしてください"
as_errors="は標準エラー出力と同じファイルなので読みません（2>> では書いたメッセージをまた読み続け、2> ではシェルがもう空にしています）。メッセージは別のファイルにしてください"

# WHAT EXPECTED_CONTENT_FILE MESSAGE_FILE MESSAGE: after the run, in $status;
# MESSAGE_FILE is where the message went (err.txt or out.txt), or none.
expect_refused() {
  local what=$1 expected=$2 message_file=$3 message=$4
  [ "$status" = 1 ] || { fail "$what: status $status, not 1"; return; }
  cmp -s s.txt "$expected" || { fail "$what: s.txt changed ($(wc -c <s.txt) bytes)"; return; }
  for file in err.txt out.txt; do
    [ -e "$file" ] || continue
    if [ "$file" != "$message_file" ]; then
      [ ! -s "$file" ] || { fail "$what: $file was: $(head -c 300 "$file")"; return; }
    elif [ "$native" = yes ]; then
      [ "$(cat "$file")" = "nuperika: $message" ] || { fail "$what: $file was: $(cat "$file")"; return; }
    else
      [ -s "$file" ] || { fail "$what: no message in $file"; return; }
    fi
  done
  pass
}

for mode in --rate --book; do
  cp original.txt s.txt && rm -f err.txt out.txt
  run "$@" "$mode" s.txt >>s.txt 2>err.txt
  status=$?
  expect_refused "$mode >> s.txt" original.txt err.txt "s.txt$as_output"

  cp original.txt s.txt && rm -f err.txt out.txt
  run "$@" "$mode" - <s.txt >>s.txt 2>err.txt
  status=$?
  expect_refused "$mode - < s.txt >> s.txt" original.txt err.txt "標準入力$as_output"

  cp original.txt s.txt && rm -f err.txt out.txt
  run "$@" "$mode" s.txt >out.txt 2>>s.txt
  status=$?
  expect_refused "$mode 2>> s.txt" original.txt out.txt "s.txt$as_errors"

  cp original.txt s.txt && rm -f err.txt out.txt
  run "$@" "$mode" - <s.txt >out.txt 2>>s.txt
  status=$?
  expect_refused "$mode - < s.txt 2>> s.txt" original.txt out.txt "標準入力$as_errors"

  # Both into the input: the message would feed it either way.
  cp original.txt s.txt && rm -f err.txt out.txt
  run "$@" "$mode" s.txt >>s.txt 2>&1
  status=$?
  expect_refused "$mode >> s.txt 2>&1" original.txt none ""
done

: >empty.txt
cp original.txt s.txt && rm -f err.txt out.txt
run "$@" --rate s.txt >s.txt 2>err.txt
status=$?
expect_refused "> s.txt" empty.txt err.txt "s.txt$as_output"

cp original.txt s.txt && rm -f err.txt out.txt
run "$@" --rate s.txt >out.txt 2>s.txt
status=$?
expect_refused "2> s.txt" empty.txt out.txt "s.txt$as_errors"

# Another file as the output is no such case, even with the input beside it.
cp original.txt s.txt
run "$@" --rate s.txt >rows.csv 2>err.txt
status=$?
rows=$(wc -l <rows.csv)
if [ "$status" = 0 ] && [ "$rows" = 5002 ]; then pass; else fail "> rows.csv: status $status, $rows lines"; fi

if [ "$native" = yes ]; then
  run "$@" --rate /dev/null >/dev/null 2>err.txt
  status=$?
  if [ "$status" = 0 ]; then pass; else fail "/dev/null > /dev/null: status $status"; fi
fi

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
