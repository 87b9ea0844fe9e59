#!/usr/bin/env bash
# The maker's standard output on Linux, as the rater's: a full disk (/dev/full)
# stops it at once with a message and status 1; a reader that goes away
# (| head) ends it quietly.
#   make_output.sh PROGRAM
set -uo pipefail
program=$1
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

errors=$("$program" --make 初級 --count 100000 --seed 1 2>&1 >/dev/full)
status=$?
[ "$status" = 1 ] || fail "> /dev/full: status $status, not 1"
expected='nuperika: 標準出力に書き込めませんでした（ディスクがいっぱいか、書き込めない先です）。止めます'
[ "$errors" = "$expected" ] || fail "> /dev/full: standard error was: $errors"

first=$("$program" --make 初級 --count 100000 --seed 1 2>/dev/null | head -n 1)
statuses=("${PIPESTATUS[@]}")
[ "${#first}" = 81 ] || fail "| head: the first line was: $first"
# Ended by SIGPIPE (128 + 13), as programs in a pipe end, or done before it came.
case "${statuses[0]}" in 0 | 141) ;; *) fail "| head: status ${statuses[0]}" ;; esac

[ "$failed" = 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit "$failed"
