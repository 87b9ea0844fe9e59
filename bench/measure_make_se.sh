#!/usr/bin/env bash
# The maker aimed at the rating by technique, beside QQWing's `expert` in one
# run, on one thread: --se 2.6-3.9, 4.0-5.9 and 6.0-7.4, each against 3 times
# QQWing's expert rate; --technique x-wing and xy-wing shown; two threads
# against 1.8 times one. Each figure is the best of three rounds taken in
# turns (QQWing's too), the two-thread ratio the median of the rounds' ratios.
# An aim the techniques of this build cannot reach in 60 s is said so.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
nuperika=build/bench/src/nuperika
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rounds=3
qqwing_count=1000

# shellcheck source=bench/seconds_of.sh
source bench/seconds_of.sh

# "name|count|options": the counts keep each run to a few seconds.
aims=("se_2.6-3.9|2000|--se 2.6-3.9" "se_4.0-5.9|2000|--se 4.0-5.9" "se_6.0-7.4|200|--se 6.0-7.4"
      "x-wing|100|--technique x-wing" "xy-wing|500|--technique xy-wing")
have_qqwing=$(command -v qqwing >/dev/null && echo yes || echo no)
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

# One line per figure: "name jobs count seconds round", seconds "-" when not done in 60 s.
for round in $(seq "$rounds"); do
  if [ "$have_qqwing" = yes ]; then
    echo "qqwing 1 $qqwing_count $(seconds_of qqwing --generate "$qqwing_count" --one-line --difficulty expert) $round"
  fi
  for aim in "${aims[@]}"; do
    IFS='|' read -r name count options <<<"$aim"
    for jobs in 1 2; do
      # shellcheck disable=SC2086
      if seconds=$(timeout 60 bash -c 'source bench/seconds_of.sh; start=$(date +%s.%N); "$@" >/dev/null 2>&1 || exit 1; awk -v s="$start" -v e="$(date +%s.%N)" "BEGIN {print e - s}"' _ \
          "$nuperika" --make $options --count "$count" --seed 1 --jobs "$jobs"); then
        echo "$name $jobs $count $seconds $round"
      else
        echo "$name $jobs $count - $round"
      fi
    done
  done
done >"$work/times"

[ "$have_qqwing" = yes ] || echo "QQWing is not installed (apt-get install qqwing): our figures alone"
awk -v rounds="$rounds" '
  { key = $1 " " $2; count[key] = $3; if ($4 != "-") { times[key] = times[key] " " $4; at[key, $5] = $4 }
    if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } }
  function best(key,   list, k, i, low) {
    k = split(times[key], list, " "); if (k == 0) return 0
    low = list[1]; for (i = 2; i <= k; ++i) if (list[i] + 0 < low + 0) low = list[i]
    return low
  }
  function median_of(values,   list, k, i, j, t) {
    k = split(values, list, " "); if (k == 0) return 0
    for (i = 1; i <= k; ++i) for (j = i + 1; j <= k; ++j) if (list[j] + 0 < list[i] + 0) { t = list[i]; list[i] = list[j]; list[j] = t }
    return k % 2 ? list[(k + 1) / 2] : (list[k / 2] + list[k / 2 + 1]) / 2
  }
  function verdict(ok) { return ok ? "met" : "MISSED" }
  END {
    qq = ("qqwing 1" in times) ? count["qqwing 1"] / best("qqwing 1") : 0
    if (qq) printf "QQWing --difficulty expert, %d puzzles: %.1f/s (best of %d)\n", count["qqwing 1"], qq, rounds
    for (i = 1; i <= n; ++i) {
      name = order[i]; if (name == "qqwing") continue
      one_time = best(name " 1")
      if (one_time == 0) { printf "  %-12s not done in 60 s on one thread: no puzzle of it within reach of this build'"'"'s techniques (MISSED)\n", name; continue }
      one = count[name " 1"] / one_time
      line = sprintf("  %-12s %5d puzzles: one thread %7.1f/s", name, count[name " 1"], one)
      if (qq) {
        ratio = one / qq
        line = line sprintf(" = %5.2f x QQWing expert", ratio)
        if (name ~ /^se_/) line = line sprintf(" (goal 3 x: %s)", verdict(ratio >= 3))
        else line = line " (shown)"
      }
      values = ""
      for (r = 1; r <= rounds; ++r) if ((name " 1", r) in at && (name " 2", r) in at) values = values " " at[name " 1", r] / at[name " 2", r]
      threads = median_of(values)
      if (threads) line = line sprintf("; two threads = %.2f x one (goal 1.80 x: %s)", threads, verdict(threads >= 1.8))
      print line
    }
  }' "$work/times"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
