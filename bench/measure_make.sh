#!/usr/bin/env bash
# The maker's speed beside its goals: 1,000 puzzles at each level, with and
# without --symmetric, and at 難問, on one thread and on two, beside QQWing's
# rate for 1,000 puzzles in the same run (QQWing is only timed); then the peak
# memory of 100,000 puzzles at 中級. Each figure is the best of five rounds:
# the machine's noise only ever adds time.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
nuperika=build/bench/src/nuperika
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rounds=5
count=1000

# shellcheck source=bench/seconds_of.sh
source bench/seconds_of.sh

# The machine is shared: a busy one shows in the two-thread figures first.
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

# One line per figure: "name jobs seconds".
configs=("初級" "中級" "上級" "マニア" "初級 --symmetric" "中級 --symmetric" "上級 --symmetric"
  "マニア --symmetric" "難問")
for _ in $(seq "$rounds"); do
  if command -v qqwing >/dev/null; then
    echo "qqwing 1 $(seconds_of qqwing --generate "$count" --one-line)"
  fi
  for config in "${configs[@]}"; do
    for jobs in 1 2; do
      # shellcheck disable=SC2086
      echo "${config// /_} $jobs $(seconds_of "$nuperika" --make $config --count "$count" --seed 1 --jobs "$jobs")"
    done
  done
done >"$work/times"

command -v qqwing >/dev/null || echo "QQWing is not installed (apt-get install qqwing): our figures alone"
awk -v count="$count" -v rounds="$rounds" '
  { key = $1 " " $2; if (!(key in best) || $3 < best[key]) best[key] = $3
    if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } }
  function verdict(ok) { return ok ? "met" : "MISSED" }
  END {
    qq = ("qqwing 1" in best) ? count / best["qqwing 1"] : 0
    printf "maker, %d puzzles each, best of %d rounds", count, rounds
    if (qq > 0) printf "; QQWing (qqwing --generate %d --one-line) %.1f puzzles/s", count, qq
    printf "\n"
    for (i = 1; i <= n; ++i) {
      name = order[i]
      if (name == "qqwing") continue
      one = count / best[name " 1"]
      two = count / best[name " 2"]
      shown = name; gsub("_", " ", shown)
      # Padded by columns: each Japanese character is three bytes and two columns wide.
      wide = shown; ascii = gsub(/[\001-\177]/, "", wide)
      columns = ascii + length(wide) / 3 * 2
      line = sprintf("  %s%*s one thread %7.1f/s", shown, 22 - columns, "", one)
      if (qq > 0) {
        factor = (name == "難問") ? 1 : 5
        line = line sprintf(" = %5.2f x QQWing (goal %d x: %s)", one / qq, factor, verdict(one >= factor * qq))
      }
      line = line sprintf("; two threads %7.1f/s = %.2f x one (goal 1.80 x: %s)", two, two / one, verdict(two >= 1.8 * one))
      print line
    }
  }' "$work/times"

echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
/usr/bin/time -f %M -o "$work/peak" "$nuperika" --make 中級 --count 100000 --seed 1 >/dev/null 2>&1
awk '{printf "maker, 100000 puzzles at 中級: peak memory %.1f MB (goal 20 MB at most: %s)\n", $1 * 1024 / 1e6, ($1 * 1024 / 1e6 <= 20 ? "met" : "MISSED")}' "$work/peak"
