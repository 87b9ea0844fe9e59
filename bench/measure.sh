#!/usr/bin/env bash
# Builds the benchmark and prints what the README's performance section quotes:
# ns per backtrack of the fast and the plain search over bench/puzzles.txt, the
# answer count's worst time there, callgrind's instruction count per backtrack
# on the limit puzzle, and the rater's three figures beside their targets: the
# speed-up of --jobs 2 and the cost of --jobs 1 over the bare search on 10,000
# hard puzzles, and the peak memory on a collection of 1,000,000 lines.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
bench=build/bench/bench/nuperika-bench
maker=build/bench/bench/nuperika-make-collection
nuperika=build/bench/src/nuperika
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fast_run=$("$bench" bench/puzzles.txt 9)
fast=$(awk '$1 == "total" {print $3}' <<<"$fast_run")
plain=$("$bench" bench/puzzles.txt 9 --reference | awk '$1 == "total" {print $3}')
echo "ns per backtrack: fast $fast, plain $plain, ratio $(awk -v f="$fast" -v p="$plain" 'BEGIN {printf "%.1f", p / f}')"
echo "answer count, worst puzzle: $(awk '$1 == "answers" {print $3}' <<<"$fast_run") us"

if command -v valgrind >/dev/null; then
  limit=$(mktemp)
  grep -m1 -F '52...6.........7.13' bench/puzzles.txt >"$limit"
  for search in fast plain; do
    if [ "$search" = fast ]; then symbol='nuperika::solve_sudoku*'; flag=''; else symbol='nuperika::testing::reference_solve*'; flag='--reference'; fi
    out=$(mktemp)
    # shellcheck disable=SC2086
    valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect="$symbol" \
      "$bench" "$limit" 1 $flag 2>&1 >/dev/null | awk -v s="$search" '/Collected/ {printf "instructions per backtrack on the limit puzzle (%s): %.1f\n", s, $4 / 200001}'
    rm -f "$out"
  done
  rm -f "$limit"
fi

# The rater on 10,000 hard puzzles, against the bare search as the rater does
# it, each puzzle searched once. The three are run in turn, five rounds, and
# each keeps its best round: the machine's noise only ever adds time.
seconds_of() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN {print e - s}'
}
"$maker" hard 10000 <bench/puzzles.txt >"$work/hard.txt"
for _ in 1 2 3 4 5; do
  "$bench" "$work/hard.txt" 1 | awk '$1 == "total" {print "bare", $4}'
  echo "one $(seconds_of "$nuperika" --rate --jobs 1 "$work/hard.txt")"
  echo "two $(seconds_of "$nuperika" --rate --jobs 2 "$work/hard.txt")"
done | awk '
  !($1 in best) || $2 < best[$1] {best[$1] = $2}
  END {
    printf "rater, 10000 hard puzzles: --jobs 1 %.2f s, --jobs 2 %.2f s, bare search %.2f s\n", best["one"], best["two"], best["bare"]
    printf "  --jobs 2 rates %.2f times as fast as --jobs 1 (target: 1.80 or more)\n", best["one"] / best["two"]
    printf "  --jobs 1 takes %.2f times the bare search (target: 1.25 at most)\n", best["one"] / best["bare"]
  }'
"$maker" lines 1000000 >"$work/lines.txt"
/usr/bin/time -f %M -o "$work/peak" "$nuperika" --rate "$work/lines.txt" >/dev/null 2>&1
awk '{printf "rater, 1000000 lines: peak memory %.1f MB (target: 20 MB at most)\n", $1 * 1024 / 1e6}' "$work/peak"
bench/measure_make.sh
