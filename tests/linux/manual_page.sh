#!/usr/bin/env bash
# The manual page as man shows it: no warning from man or groff at 80 columns,
# a whatis line, and every option, exit status and CSV column that --help lists.
#   manual_page.sh PAGE PROGRAM
# PAGE is nuperika.1 (or a name for man to find), PROGRAM the program whose
# --help it must match.
# Each check is a condition in single quotes, evaluated as it stands.
# shellcheck disable=SC2016
set -uo pipefail
page=$1
program=$2
passed=0
failed=0
check() {
  if eval "$2"; then passed=$((passed + 1)); else echo "FAIL: $1" >&2; failed=$((failed + 1)); fi
}

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
if [ -f "$page" ]; then where=(-l "$page"); else where=("$page"); fi
shown=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings "${where[@]}" 2>"$errors")
check "man exits with $?" '[ $? = 0 ]'
check "man says on standard error: $(cat "$errors")" '[ ! -s "$errors" ]'
if [ -f "$page" ]; then
  check "no whatis line: $(lexgrog "$page")" 'lexgrog "$page" | grep -q ": \"nuperika - "'
fi

help=$("$program" --help)
# The lines of a heading's section: in --help from "heading：" to an empty
# line, on the page from the heading to the next one.
usage_section() { awk -v head="$1：" '$0 == head { on = 1; next } on && /^$/ { exit } on' <<<"$help"; }
page_section() { awk -v head="$1" '$0 == head { on = 1; next } on && /^[^ ]/ { exit } on' <<<"$shown"; }

options=$(usage_section オプション | grep -oE '^ +(-[^ ,]+, )?-[^ =[]*' | tr -d ' ' | tr ',' '\n' | sort -u)
statuses=$(usage_section 終了状態 | awk '/^  [0-9]/ { print $1 }')
columns=$(usage_section 'CSV の列（--rate）' | awk '{ print $1 }')
check "--help lists no options" '[ -n "$options" ]'
check "--help lists no exit statuses" '[ -n "$statuses" ]'
check "--help lists no CSV columns" '[ -n "$columns" ]'

# Each is a term of its section: at the start of a line, the help after it.
for option in $options; do
  check "the page has no option $option" \
    'page_section オプション | grep -qE -- "^ +(-[^ ]+, )?$option(,| |\[|\$)"'
done
for status in $statuses; do
  check "the page has no exit status $status" 'page_section 終了状態 | grep -qE "^ +$status( |\$)"'
done
for column in $columns; do
  check "the page has no CSV column $column" 'page_section "CSV の列" | grep -qE "^ +$column( |\$)"'
done

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
