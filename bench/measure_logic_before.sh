#!/usr/bin/env bash
# Solving by technique against the build from before the logic was laid out
# in rooms (the commit before "The logic in rooms"), or against COMMIT: both
# built by the bench preset, each timed by nuperika-bench --logic on
# se-rated.txt, top95, hardest.txt and 2,000 puzzles of 17 givens, the two
# builds taking turns for five rounds, each keeping its best (noise only adds
# time). Each figure is shown beside the one before, within 5 % of it as the
# goal. Called by measure_logic.sh; runs alone too: bench/measure_logic_before.sh [COMMIT]
set -euo pipefail
cd "$(dirname "$0")/.."
before=${1:-$(git log --format=%H --grep='^The logic in rooms' | tail -n 1)}
[ -n "$before" ] || { echo "no commit to compare with" >&2; exit 1; }
[ $# -gt 0 ] || before="$before^"
cmake --preset bench >/dev/null
cmake --build --preset bench --target nuperika-bench >/dev/null
now=build/bench/bench/nuperika-bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git archive "$before" | tar -x -C "$work"
(cd "$work" && cmake --preset bench >/dev/null && cmake --build build/bench --target nuperika-bench >/dev/null)
then=$work/build/bench/bench/nuperika-bench

puzzles17=../shared/data/puzzles17.txt
[ -f "$puzzles17" ] || puzzles17=tests/data/puzzles17-first3000.txt
awk '!/^#/ && n < 2000 {print; n++}' "$puzzles17" >"$work/puzzles17-2000.txt"
sets=(tests/data/se-rated.txt tests/data/top95.txt tests/data/hardest.txt "$work/puzzles17-2000.txt")
names=(se-rated top95 hardest puzzles17-2000)
repeats=(5 3 3 1)
for _ in 1 2 3 4 5; do
  for i in "${!sets[@]}"; do
    for build in then now; do
      bench=$then
      [ "$build" = now ] && bench=$now
      "$bench" "${sets[$i]}" "${repeats[$i]}" --logic | awk -v set="${names[$i]}" -v build="$build" \
        '$1 == "logic" {print set, build, $4}'
    done
  done
done | awk -v commit="$(git rev-parse --short "$before")" '
  {key = $1 " " $2; if (!(key in best) || $3 < best[key]) best[key] = $3; if (!($1 in seen)) {order[++n] = $1; seen[$1] = 1}}
  END {
    for (i = 1; i <= n; i++) {
      s = order[i]; ratio = best[s " now"] / best[s " then"]
      printf "logic alone on %s: %.3f ms a puzzle, %.3f before (%s): %.3f times (goal: 1.05 at most: %s)\n",
        s, best[s " now"] / 1000, best[s " then"] / 1000, commit, ratio, (ratio <= 1.05 ? "met" : "missed")
    }
  }'
