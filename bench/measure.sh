#!/usr/bin/env bash
# Builds the benchmark and prints what the README's performance section quotes:
# ns per backtrack of the fast and the plain search over bench/puzzles.txt, the
# answer count's worst time there, and callgrind's instruction count per
# backtrack on the limit puzzle.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
bench=build/bench/bench/nuperika-bench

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
