#!/usr/bin/env bash
# The maker's speed beside its goals, in one run beside QQWing's (QQWing is
# only timed, at its default difficulty, making 1,000): 5,000 puzzles a
# figure, on one thread and on two, at each level without a symmetry and with
# each of QQWing's symmetries (--symmetric 90, 180, mirror and flip beside its
# rotate90, rotate180, mirror and flip), and at 難問; then 100 puzzles of each of
# our other kinds at each level, one round, at most 60 s a figure; then the
# peak memory of 100,000 puzzles at 中級. Each of the figures of 5,000 puzzles is
# the median of five rounds, taken in turns, since a busy machine shows in the
# two-thread figures first. 5,000 rather than 1,000, since the fastest levels
# make 1,000 in a tenth of a second, where starting a process (14 ms on a
# virtual machine) would pull the two-thread figure towards one thread's.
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

# One line per figure: "name jobs seconds".
for _ in $(seq "$rounds"); do
  for pair in "${shared_kinds[@]}"; do
    ours=${pair%%:*} theirs=${pair##*:}
    if [ "$have_qqwing" = yes ]; then
      symmetry=()
      [ "$theirs" = none ] || symmetry=(--symmetry "$theirs")
      echo "qqwing_$theirs 1 $(seconds_of qqwing --generate "$qqwing_count" --one-line "${symmetry[@]}")"
    fi
    shape=()
    [ "$ours" = none ] || shape=(--symmetric "$ours")
    for level in "${levels[@]}"; do
      for jobs in 1 2; do
        echo "${level}_$ours $jobs $(seconds_of "$nuperika" --make "$level" "${shape[@]}" --count "$count" --seed 1 --jobs "$jobs")"
      done
    done
  done
  for jobs in 1 2; do
    echo "難問_none $jobs $(seconds_of "$nuperika" --make 難問 --count "$count" --seed 1 --jobs "$jobs")"
  done
done >"$work/times"

[ "$have_qqwing" = yes ] || echo "QQWing is not installed (apt-get install qqwing): our figures alone"
awk -v count="$count" -v qqwing_count="$qqwing_count" -v rounds="$rounds" '
  { key = $1 " " $2; times[key] = times[key] " " $3
    if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } }
  function median(key,   list, k, i, j, t) {
    k = split(times[key], list, " ")
    for (i = 1; i <= k; ++i) for (j = i + 1; j <= k; ++j) if (list[j] < list[i]) { t = list[i]; list[i] = list[j]; list[j] = t }
    return k % 2 ? list[(k + 1) / 2] : (list[k / 2] + list[k / 2 + 1]) / 2
  }
  function verdict(ok) { return ok ? "met" : "MISSED" }
  # Padded by columns: each Japanese character is three bytes and two columns wide.
  function padded(text, width,   wide, ascii) {
    wide = text; ascii = gsub(/[\001-\177]/, "", wide)
    return text sprintf("%*s", width - (ascii + length(wide) / 3 * 2), "")
  }
  END {
    printf "maker, %d puzzles a figure (QQWing %d), the median of %d rounds\n", count, qqwing_count, rounds
    for (i = 1; i <= n; ++i) {
      name = order[i]
      if (name ~ /^qqwing_/) continue
      split(name, part, "_"); level = part[1]; kind = part[2]
      qqwing_kind = kind == "none" ? "none" : kind == "90" ? "rotate90" : kind == "180" ? "rotate180" : kind
      one = count / median(name " 1")
      two = count / median(name " 2")
      shown = kind == "none" ? level : level " --symmetric " kind
      line = "  " padded(shown, 24) sprintf(" one thread %7.1f/s", one)
      qq_key = "qqwing_" qqwing_kind " 1"
      if (qq_key in times) {
        qq = qqwing_count / median(qq_key)
        # The four levels: 5 x QQWing without a symmetry (or with the half turn,
        # as --symmetric always was), 3 x with each of its symmetries; 難問 2 x.
        factor = level == "難問" ? 2 : (kind == "none" || kind == "180") ? 5 : 3
        line = line sprintf(" = %5.2f x QQWing %-9s %6.1f/s (goal %d x: %s)", one / qq, qqwing_kind, qq, factor, verdict(one >= factor * qq))
      }
      line = line sprintf("; two threads %7.1f/s = %.2f x one (goal 1.80 x: %s)", two, two / one, verdict(two >= 1.8 * one))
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
