#!/usr/bin/env bash
# A name line without end (standard input from /dev/zero) is cut as a name of
# thousands of bytes is, its rest passed over up to a bound: the run comes to
# the stop of a name too long for a file, as with a long name typed, and ends
# in seconds with its memory flat, where reading the whole line would grow
# without end.
#   name_without_end.sh WORK_DIR PROGRAM [LAUNCHER...]
# The report's name is ASCII, the same bytes in the platform's encoding.
set -uo pipefail
work=$1
shift
rm -rf "$work" && mkdir -p "$work/folder" && cd "$work/folder" || exit 1
printf '%s\n' 1,2,3,4,0,0,0,8,0 0,5,0,0,0,0,1,0,0 0,8,0,0,0,3,4,5,6 2,3,4,5,6,7,0,9,0 \
  5,6,0,0,0,1,0,0,4 8,0,0,0,0,0,0,0,0 0,0,0,6,7,0,0,0,0 0,7,8,9,0,2,3,4,0 9,0,0,3,0,5,0,0,0 \
  >Solq.txt
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

native=$([ $# = 1 ] && echo yes || echo no)

# The kilobytes the run held at most, where GNU time tells it; a run that
# kept the line would hold hundreds of megabytes in seconds.
measure=()
[ "$native" = yes ] && [ -x /usr/bin/time ] && measure=(/usr/bin/time -f %M -o ../rss.txt)
"${measure[@]}" timeout 30 "$@" </dev/zero >../out.txt 2>../err.txt
status=$?
[ "$status" = 1 ] || fail "status $status, not 1 (124: still reading after 30 s)"
shown() { if [ "$native" = yes ]; then cat ../out.txt; else iconv -f CP932 -t UTF-8 ../out.txt; fi; }
# NULs are control characters, each '_' in the report's name: 4096 of them.
name="Solqbu_$(printf '_%.0s' $(seq 4096)).txt"
shown | grep -aqF "☆${name}に書き込めませんでした！☆" ||
  fail "no stop for the report $name: $(head -c 300 ../out.txt)"
[ "$(ls)" = Solq.txt ] || fail "files beside the puzzle: $(ls)"
if [ -s ../rss.txt ]; then
  kilobytes=$(tail -n 1 ../rss.txt)
  [ "$kilobytes" -lt 102400 ] || fail "the run held $kilobytes kB"
fi

[ "$failed" = 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit "$failed"
