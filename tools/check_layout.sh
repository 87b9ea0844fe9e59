#!/usr/bin/env bash
# Checks that the rooms of src/ depend on each other one way: the front ends
# (cli, run, explain, hint, rate, make, book) on reading and report, the
# report on the backtrack rating and the logic, those two on the solver, all
# on common; the book makes its puzzles through the maker, the hint shows its
# steps as the explanation does, and cli starts them all. Only
# cli/main.cpp reaches the platform's implementations.
# Inside the logic the rooms go the same way: the board of candidates under
# the techniques of one board and the static chains, those under the forcing
# chains, the step texts over the board, and the solver with its rating on
# top. Every file below a room counts, and a folder the check does not know
# fails it.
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
declare -A logic_allowed=(
  [board]="board"
  [techniques]="board techniques"
  [static_chains]="board static_chains"
  [forcing_chains]="board techniques forcing_chains"
  [text]="board text"
  [solve]="board techniques static_chains forcing_chains text solve"
)
status=0

# check ROOM DIR PATTERN ALLOWED: every include of PATTERN in the files below
# DIR names an allowed room.
check() {
  local room=$1 dir=$2 pattern=$3 rooms=$4
  while IFS=: read -r file used; do
    [ "$file" = src/cli/main.cpp ] && [ "$used" = platform ] && continue
    case " $rooms " in
      *" $used "*) ;;
      *) echo "$file includes ${pattern}$used/, against the direction of the rooms" >&2; status=1 ;;
    esac
  done < <(find "$dir" -name '*.?pp' -print0 | sort -z | xargs -0 grep -o "#include \"${pattern}[a-z_]*/" |
    sed -E "s|^([^:]*):#include \"${pattern}([a-z_]*)/\$|\\1:\\2|")
}

for dir in src/*/; do
  room=$(basename "$dir")
  if [ -z "${allowed[$room]+set}" ]; then
    echo "src/$room: a room the layout check does not know" >&2
    status=1
    continue
  fi
  check "$room" "$dir" "" "${allowed[$room]}"
done

# The logic keeps its files in its rooms, none beside them.
for file in src/logic/*; do
  [ -d "$file" ] && continue
  echo "$file: a file outside the rooms of src/logic/" >&2
  status=1
done
for dir in src/logic/*/; do
  room=$(basename "$dir")
  if [ -z "${logic_allowed[$room]+set}" ]; then
    echo "src/logic/$room: a room the layout check does not know" >&2
    status=1
    continue
  fi
  if [ -n "$(find "$dir" -mindepth 1 -type d)" ]; then
    echo "src/logic/$room: holds a folder the layout check does not know" >&2
    status=1
  fi
  check "$room" "$dir" "logic/" "${logic_allowed[$room]}"
done
# Below the top level too: a folder inside another room is not one the check knows.
for dir in src/*/; do
  [ "$(basename "$dir")" = logic ] && continue
  if [ -n "$(find "$dir" -mindepth 1 -type d)" ]; then
    echo "$dir: holds a folder the layout check does not know" >&2
    status=1
  fi
done
exit "$status"
