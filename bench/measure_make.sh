#!/usr/bin/env bash
# The maker's speed beside its goals, in one run beside QQWing's (QQWing is
# only timed, at its default difficulty, making 1,000): 5,000 puzzles a
# figure, on one thread and on two, at each level without a symmetry and with
# each of QQWing's symmetries (--symmetric 90, 180, mirror and flip beside its
# rotate90, rotate180, mirror and flip), and at 難問; then 100 puzzles of each of
# our other kinds at each level, one round, at most 60 s a figure; then the
# peak memory of 100,000 puzzles at 中級. Each of the figures of 5,000 puzzles is
# the median of five rounds, taken in turns, since a busy machine shows in the
# two-thread figures first: the two-thread ratio is the median of the five
# rounds' ratios, each of our two threads against our one thread just before
# them. This machine's speed changes by a third from one stretch of seconds to
# the next, and a ratio of two medians can set a fast stretch of one beside a
# slow stretch of the other; QQWing's rates and ours beside them are each the
# best of the five rounds, the speed of each when nothing else slows it. 5,000 rather than 1,000, since
# the fastest levels make 1,000 in a tenth of a second, where starting a
# process (14 ms on a virtual machine) would pull the two-thread figure
# towards one thread's.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
nuperika=build/bench/src/nuperika
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rounds=5
count=5000
qqwing_count=1000

# shellcheck source=bench/seconds_of.sh
source bench/seconds_of.sh

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

levels=("初級" "中級" "上級" "マニア")
# Our kind for each of QQWing's symmetries: "ours:QQWing's".
shared_kinds=("none:none" "90:rotate90" "180:rotate180" "mirror:mirror" "flip:flip")
other_kinds=("diagonal" "antidiagonal" "mirror-flip" "diagonals" "all")
have_qqwing=$(command -v qqwing >/dev/null && echo yes || echo no)

# One line per figure: "name jobs seconds round". Each of our figures follows
# QQWing's run of the same kind in its round, and its two threads follow its
# one, so that each ratio can be taken within a round, of two runs timed one
# after the other.
for round in $(seq "$rounds"); do
  for pair in "${shared_kinds[@]}"; do
    ours=${pair%%:*} theirs=${pair##*:}
    if [ "$have_qqwing" = yes ]; then
      symmetry=()
      [ "$theirs" = none ] || symmetry=(--symmetry "$theirs")
      echo "qqwing_$theirs 1 $(seconds_of qqwing --generate "$qqwing_count" --one-line "${symmetry[@]}") $round"
    fi
    shape=()
    [ "$ours" = none ] || shape=(--symmetric "$ours")
    for level in "${levels[@]}"; do
      for jobs in 1 2; do
        echo "${level}_$ours $jobs $(seconds_of "$nuperika" --make "$level" "${shape[@]}" --count "$count" --seed 1 --jobs "$jobs") $round"
      done
    done
  done
  if [ "$have_qqwing" = yes ]; then
    echo "qqwing_none_hard 1 $(seconds_of qqwing --generate "$qqwing_count" --one-line) $round"
  fi
  for jobs in 1 2; do
    echo "難問_none $jobs $(seconds_of "$nuperika" --make 難問 --count "$count" --seed 1 --jobs "$jobs") $round"
  done
done >"$work/times"

[ "$have_qqwing" = yes ] || echo "QQWing is not installed (apt-get install qqwing): our figures alone"
awk -v count="$count" -v qqwing_count="$qqwing_count" -v rounds="$rounds" '
  { key = $1 " " $2; times[key] = times[key] " " $3; at[key, $4] = $3
    if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } }
  function median_of(values,   list, k, i, j, t) {
    k = split(values, list, " ")
    for (i = 1; i <= k; ++i) for (j = i + 1; j <= k; ++j) if (list[j] + 0 < list[i] + 0) { t = list[i]; list[i] = list[j]; list[j] = t }
    return k % 2 ? list[(k + 1) / 2] : (list[k / 2] + list[k / 2 + 1]) / 2
  }
  function median(key) { return median_of(times[key]) }
  function best(key,   list, k, i, low) {
    k = split(times[key], list, " ")
    low = list[1]
    for (i = 2; i <= k; ++i) if (list[i] + 0 < low + 0) low = list[i]
    return low
  }
  # The median over the rounds of the ratio of two runs of a round: the time
  # of `slow` over the time of `fast`, scaled.
  function paired(slow, fast, scale,   r, values) {
    values = ""
    for (r = 1; r <= rounds; ++r) if ((slow, r) in at && (fast, r) in at) values = values " " scale * at[slow, r] / at[fast, r]
    return median_of(values)
  }
  function verdict(ok) { return ok ? "met" : "MISSED" }
  # Padded by columns: each Japanese character is three bytes and two columns wide.
  function padded(text, width,   wide, ascii) {
    wide = text; ascii = gsub(/[\001-\177]/, "", wide)
    return text sprintf("%*s", width - (ascii + length(wide) / 3 * 2), "")
  }
  END {
    printf "maker, %d puzzles a figure (QQWing %d), %d rounds: one thread and QQWing the best round of each (the median beside it), two threads the median of the ratios of the rounds\n", count, qqwing_count, rounds
    for (i = 1; i <= n; ++i) {
      name = order[i]
      if (name ~ /^qqwing_/) continue
      split(name, part, "_"); level = part[1]; kind = part[2]
      qqwing_kind = kind == "none" ? "none" : kind == "90" ? "rotate90" : kind == "180" ? "rotate180" : kind
      one = count / best(name " 1")
      two = count / median(name " 2")
      shown = kind == "none" ? level : level " --symmetric " kind
      line = "  " padded(shown, 24) sprintf(" one thread %7.1f/s (median %7.1f/s)", one, count / median(name " 1"))
      qq_key = "qqwing_" qqwing_kind (level == "難問" ? "_hard" : "") " 1"
      if (qq_key in times) {
        qq = qqwing_count / best(qq_key)
        ratio = one / qq
        # The four levels: 5 x QQWing without a symmetry (or with the half turn,
        # as --symmetric always was), 3 x with each of its symmetries; 難問 2 x.
        factor = level == "難問" ? 2 : (kind == "none" || kind == "180") ? 5 : 3
        line = line sprintf(" = %5.2f x QQWing %-9s %6.1f/s (goal %d x: %s)", ratio, qqwing_kind, qq, factor, verdict(ratio >= factor))
      }
      threads = paired(name " 1", name " 2", 1)
      line = line sprintf("; two threads %7.1f/s (median) = %.2f x one (goal 1.80 x: %s)", two, threads, verdict(threads >= 1.8))
      print line
    }
  }' "$work/times"

# Our other kinds, which QQWing has not: their rates, 100 puzzles a figure.
echo "maker, our other kinds, 100 puzzles a figure, one thread, one round (60 s at most a figure)"
for kind in "${other_kinds[@]}"; do
  for level in "${levels[@]}"; do
    start=$(date +%s.%N)
    if timeout 60 "$nuperika" --make "$level" --symmetric "$kind" --count 100 --seed 1 --jobs 1 >/dev/null 2>&1; then
      awk -v s="$start" -v e="$(date +%s.%N)" -v k="$kind" -v l="$level" \
        'BEGIN {printf "  %-14s %s: %.1f puzzles/s (%.2f s)\n", k, l, 100 / (e - s), e - s}'
    else
      echo "  $kind $level: not done in 60 s (MISSED)"
    fi
  done
done

echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
/usr/bin/time -f %M -o "$work/peak" "$nuperika" --make 中級 --count 100000 --seed 1 >/dev/null 2>&1
awk '{printf "maker, 100000 puzzles at 中級: peak memory %.1f MB (goal 20 MB at most: %s)\n", $1 * 1024 / 1e6, ($1 * 1024 / 1e6 <= 20 ? "met" : "MISSED")}' "$work/peak"
