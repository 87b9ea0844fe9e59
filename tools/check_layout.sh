#!/usr/bin/env bash
# Checks that the rooms of src/ depend on each other one way: the front ends
# (cli, run, explain, hint, rate, make, book) on reading and report, the
# report on the backtrack rating and the logic, those two on the solver, all
# on common; the book makes its puzzles through the maker, the hint shows its
# steps as the explanation does, and cli starts them all. Only
# cli/main.cpp reaches the platform's implementations.
set -euo pipefail
cd "$(dirname "$0")/.."
declare -A allowed=(
  [common]="common"
  [solver]="common solver"
  [rating]="common solver rating"
  [logic]="common solver logic"
  [reading]="common reading"
  [report]="common solver rating logic report"
  [platform]="common platform"
  [run]="common solver reading rating logic report run"
  [explain]="common solver reading rating logic report explain"
  [hint]="common solver reading rating logic report explain hint"
  [rate]="common solver reading rating logic report rate"
  [make]="common solver reading rating logic report make"
  [book]="common solver reading rating logic report make book"
  [cli]="common reading rating logic report run explain hint rate make book cli"
)
status=0
for dir in src/*/; do
  room=$(basename "$dir")
  if [ -z "${allowed[$room]+set}" ]; then
    echo "src/$room: a room the layout check does not know" >&2
    status=1
    continue
  fi
  while IFS=: read -r file used; do
    [ "$file" = src/cli/main.cpp ] && [ "$used" = platform ] && continue
    case " ${allowed[$room]} " in
      *" $used "*) ;;
      *) echo "$file includes $used/, against the direction of the rooms" >&2; status=1 ;;
    esac
  done < <(grep -o '#include "[a-z_]*/' "$dir"*.?pp | sed -E 's|^([^:]*):#include "([a-z_]*)/$|\1:\2|')
done
exit "$status"
