#!/usr/bin/env bash
# Solving by technique beside its goals, on one thread, over se-rated.txt
# (../shared/data, else tests/data): the time --logic adds to --rate --jobs 1
# a puzzle, the goal a hundredth of Sudoku Explainer's 14 ms, so 0.14 ms; the
# same for the logic alone through nuperika-bench --logic; and --rate without
# --logic against the program as it was before --logic (built from the commit
# before the one that brought the option), within 1.05 of it. The file is read
# ten times over, so that each timing is a second or so rather than starting
# the process; the three runs of --rate take turns, five rounds, and each keeps
# its best: the machine's noise only ever adds time. Then the forcing chains'
# figures on top95 and the puzzles of 17 givens, each beside its goal.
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

# The forcing chains, on one thread: what --logic adds to --rate --jobs 1 on
# top95 (read ten times over, as above), beside Sudoku Explainer's 280 ms a
# puzzle there (goal at most a twentieth, 14 ms; the aim a hundredth, 2.8 ms),
# and --jobs 2 against --jobs 1 with --logic in the same rounds; the slowest
# single puzzle of top95 (nuperika-bench --logic, best of five); the same on
# 5,000 puzzles of 17 givens, shown; and the peak memory of --rate --logic on
# all of them.
top95=tests/data/top95.txt
puzzles17=../shared/data/puzzles17.txt
for _ in $(seq 10); do cut -c1-81 "$top95"; done >"$work/top95.txt"
count=$(wc -l <"$work/top95.txt")
for _ in 1 2 3 4 5; do
  echo "plain $(seconds_of "$nuperika" --rate --jobs 1 "$work/top95.txt")"
  echo "logic $(seconds_of "$nuperika" --rate --logic --jobs 1 "$work/top95.txt")"
  echo "two $(seconds_of "$nuperika" --rate --logic --jobs 2 "$work/top95.txt")"
done | awk -v n="$count" '
  !($1 in best) || $2 < best[$1] {best[$1] = $2}
  END {
    added = (best["logic"] - best["plain"]) * 1000 / n
    printf "rater, top95 ten times (%d puzzles), --jobs 1: %.2f s, with --logic %.2f s\n", n, best["plain"], best["logic"]
    printf "  --logic adds %.2f ms a puzzle, %.1f times faster than Sudoku Explainer'"'"'s 280 ms (goal: 14 ms at most, 20 times: %s; aim: 2.8 ms, 100 times: %s)\n",
      added, 280 / added, (added <= 14 ? "met" : "missed"), (added <= 2.8 ? "met" : "missed")
    speed_up = best["logic"] / best["two"]
    printf "  --rate --logic --jobs 2 %.2f s: %.3f times as fast as --jobs 1 (goal: 1.80 or more: %s)\n", best["two"], speed_up, (speed_up >= 1.8 ? "met" : "missed")
  }'
"$bench" "$top95" 5 --logic | awk '$1 == "logic" {
  printf "logic alone (nuperika-bench --logic), top95: %.2f ms a puzzle, slowest %.1f ms on %s (goal: 500 ms at most: %s)\n", $4 / 1000, $13 / 1000, $15, ($13 / 1000 <= 500 ? "met" : "missed")
}'

awk '!/^#/ && n < 5000 {print; n++}' "$puzzles17" >"$work/puzzles17-5000.txt"
for _ in 1 2 3; do
  echo "plain $(seconds_of "$nuperika" --rate --jobs 1 "$work/puzzles17-5000.txt")"
  echo "logic $(seconds_of "$nuperika" --rate --logic --jobs 1 "$work/puzzles17-5000.txt")"
done | awk '
  !($1 in best) || $2 < best[$1] {best[$1] = $2}
  END {
    printf "rater, 5000 puzzles of 17 givens, --jobs 1: %.2f s, with --logic %.2f s: --logic adds %.3f ms a puzzle (shown, no goal)\n",
      best["plain"], best["logic"], (best["logic"] - best["plain"]) * 1000 / 5000
  }'
"$bench" "$work/puzzles17-5000.txt" 3 --logic | awk '$1 == "logic" {
  printf "logic alone (nuperika-bench --logic), 5000 puzzles of 17 givens: %.3f ms a puzzle, %d of %d finished, slowest %.1f ms on %s (shown)\n", $4 / 1000, $8, $2, $13 / 1000, $15
}'

count17=$(grep -c -v '^#' "$puzzles17")
/usr/bin/time -f %M -o "$work/peak" "$nuperika" --rate --logic "$puzzles17" >"$work/puzzles17.csv" 2>/dev/null
awk -v n="$count17" '{mb = $1 * 1024 / 1e6; printf "rater --logic, %d puzzles of 17 givens: peak memory %.1f MB (goal: 50 MB at most: %s)\n", n, mb, (mb <= 50 ? "met" : "missed")}' "$work/peak"
# Every puzzle of them is finished by the techniques: its technique column is
# never the stop's.
awk -F, '
  NR == 1 {for (i = 1; i <= NF; i++) if ($i == "technique") column = i; next}
  {rows++; if ($column == "この版の技では解けません" || $column == "") unfinished++}
  END {printf "  %d of %d rows finished by the techniques%s\n", rows - unfinished, rows, (unfinished ? ": failed" : "")}' "$work/puzzles17.csv"

# Against the build before the logic was laid out in rooms.
bash bench/measure_logic_before.sh
