#!/usr/bin/env bash
# The rater refuses an input that is its own standard output: with >> it
# would read back its rows without end, with > the shell has emptied the file
# already. Nothing is read or written, the file stays as the shell left it, and
# the status is 1. A device is no such file: /dev/null to /dev/null still works.
#   rate_into_its_input.sh WORK_DIR PROGRAM [LAUNCHER...]
# With a launcher (wine) the message is in the platform's encoding, so there
# it only has to be there.
set -uo pipefail
work=$1
shift
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
typical='1234...8..5....1...8...3456234567.9.56...1..48...........67.....789.234.9..3.5...'
for _ in $(seq 5000); do echo "$typical"; done >s.txt
mv s.txt original.txt
native=$([ $# = 1 ] && echo yes || echo no)
failed=0 passed=0
fail() { echo "FAIL: $*" >&2; failed=$((failed + 1)); }
pass() { passed=$((passed + 1)); }

expect_refused() {  # WHAT EXPECTED_CONTENT_FILE NAME: after the run in $status and err.txt
  local what=$1 expected=$2 name=$3
  [ "$status" = 1 ] || { fail "$what: status $status, not 1"; return; }
  cmp -s s.txt "$expected" || { fail "$what: s.txt changed ($(wc -c <s.txt) bytes)"; return; }
  if [ "$native" = yes ]; then
    local message="nuperika: ${name}は標準出力と同じファイルなので読みません（>> では書いた行をまた読み続け、> ではシェルがもう空にしています）。出力は別のファイルにしてください"
    [ "$(cat err.txt)" = "$message" ] || { fail "$what: standard error was: $(cat err.txt)"; return; }
  else
    [ -s err.txt ] || { fail "$what: no message on standard error"; return; }
  fi
  pass
}

cp original.txt s.txt
timeout 60 "$@" --rate s.txt >>s.txt 2>err.txt
status=$?
expect_refused ">> s.txt" original.txt s.txt

cp original.txt s.txt
timeout 60 "$@" --rate - <s.txt >>s.txt 2>err.txt
status=$?
expect_refused "- < s.txt >> s.txt" original.txt 標準入力

: >empty.txt
timeout 60 "$@" --rate s.txt >s.txt 2>err.txt
status=$?
expect_refused "> s.txt" empty.txt s.txt

# Another file as the output is no such case, even with the input beside it.
cp original.txt s.txt
timeout 60 "$@" --rate s.txt >rows.csv 2>err.txt
status=$?
rows=$(wc -l <rows.csv)
if [ "$status" = 0 ] && [ "$rows" = 5001 ]; then pass; else fail "> rows.csv: status $status, $rows lines"; fi

if [ "$native" = yes ]; then
  timeout 60 "$@" --rate /dev/null >/dev/null 2>err.txt
  status=$?
  if [ "$status" = 0 ]; then pass; else fail "/dev/null > /dev/null: status $status"; fi
fi

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
