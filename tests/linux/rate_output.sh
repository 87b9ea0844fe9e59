#!/usr/bin/env bash
# The rater's standard output on Linux: a full disk (/dev/full) stops it at once
# with a message and status 1; a reader that goes away (| head) ends it quietly.
#   rate_output.sh PROGRAM WORK_DIR
set -uo pipefail
program=$1
work=$2
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
typical='1234...8..5....1...8...3456234567.9.56...1..48...........67.....789.234.9..3.5...'
for _ in $(seq 20000); do echo "$typical"; done >many.txt
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

"$program" --rate many.txt >/dev/full 2>full.err
status=$?
[ "$status" = 1 ] || fail "> /dev/full: status $status, not 1"
expected='nuperika: 標準出力に書き込めませんでした（ディスクがいっぱいか、書き込めない先です）。止めます'
[ "$(cat full.err)" = "$expected" ] || fail "> /dev/full: standard error was: $(cat full.err)"

first=$("$program" --rate many.txt 2>head.err | head -n 1)
statuses=("${PIPESTATUS[@]}")
[ "$first" = "file,line,puzzle,result,backtracks,level,coefficient,answers,note,answer" ] ||
  fail "| head: the first line was: $first"
[ ! -s head.err ] || fail "| head: standard error was: $(cat head.err)"
# Ended by SIGPIPE (128 + 13), as programs in a pipe end, or done before it came.
case "${statuses[0]}" in 0 | 141) ;; *) fail "| head: status ${statuses[0]}" ;; esac

[ "$failed" = 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit "$failed"
