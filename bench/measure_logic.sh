#!/usr/bin/env bash
# Solving by technique beside its goals, on one thread, over se-rated.txt
# (../shared/data, else tests/data): the time --logic adds to --rate --jobs 1
# a puzzle, the goal a hundredth of Sudoku Explainer's 14 ms, so 0.14 ms; the
# same for the logic alone through nuperika-bench --logic; and --rate without
# --logic against the program as it was before --logic (built from the commit
# before the one that brought the option), within 1.05 of it. The file is read
# ten times over, so that each timing is a second or so rather than starting
# the process; the three runs of --rate take turns, five rounds, and each keeps
# its best: the machine's noise only ever adds time.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
bench=build/bench/bench/nuperika-bench
nuperika=build/bench/src/nuperika
rated=../shared/data/se-rated.txt
[ -f "$rated" ] || rated=tests/data/se-rated.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=bench/seconds_of.sh
source bench/seconds_of.sh

# The program before --logic, built as the release preset builds it.
introduced=$(git log --reverse --format=%H -S'"--logic"' -- src/cli/options.cpp | awk 'NR == 1')
before=""
mkdir -p "$work/before"
if [ -n "$introduced" ] && git archive "$introduced^" | tar -x -C "$work/before" &&
  (cd "$work/before" && cmake --preset release >/dev/null 2>&1 &&
    cmake --build build/release --target nuperika -j4 >/dev/null 2>&1); then
  before=$work/before/build/release/src/nuperika
fi

for _ in $(seq 10); do grep -E '^[0-9.]{81}' "$rated" | cut -c1-81; done >"$work/rated.txt"
count=$(wc -l <"$work/rated.txt")
for _ in 1 2 3 4 5; do
  echo "plain $(seconds_of "$nuperika" --rate --jobs 1 "$work/rated.txt")"
  echo "logic $(seconds_of "$nuperika" --rate --logic --jobs 1 "$work/rated.txt")"
  [ -z "$before" ] || echo "before $(seconds_of "$before" --rate --jobs 1 "$work/rated.txt")"
done | awk -v n="$count" -v before="$before" '
  !($1 in best) || $2 < best[$1] {best[$1] = $2}
  END {
    added = (best["logic"] - best["plain"]) * 1000 / n
    printf "rater, se-rated.txt ten times (%d puzzles), --jobs 1: %.2f s, with --logic %.2f s\n", n, best["plain"], best["logic"]
    printf "  --logic adds %.3f ms a puzzle (goal: 0.14 ms at most: %s)\n", added, (added <= 0.14 ? "met" : "missed")
    if (before == "") {
      printf "  --rate without --logic: %.3f ms a puzzle (the program before --logic could not be built here to compare)\n", best["plain"] * 1000 / n
    } else {
      ratio = best["plain"] / best["before"]
      printf "  --rate without --logic takes %.3f times the program before --logic, %.2f s (goal: 1.05 at most: %s)\n", ratio, best["before"], (ratio <= 1.05 ? "met" : "missed")
    }
  }'
"$bench" "$rated" 5 --logic | awk '$1 == "logic" {
  printf "logic alone (nuperika-bench --logic), %d puzzles of se-rated.txt: %.3f ms a puzzle (goal: 0.14 ms at most: %s)\n", $2, $4 / 1000, ($4 / 1000 <= 0.14 ? "met" : "missed")
}'
