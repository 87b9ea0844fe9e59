#!/usr/bin/env bash
# Prints a book of puzzles in Chromium and checks the PDF as a reader would
# see it, from what the book should be: tidy finds nothing in the HTML; the
# PDF has page 1, ceil(n/k) pages of puzzles and ceil(n/a) of answers, on the
# paper's size; page 1 shows the title (or its start, cut with …), the total
# and the version line, and no puzzle; each page shows its
# puzzles' numbers, in order, and the pages of answers are headed 解答; the
# first puzzle's givens stand in their rows and columns, read with their
# positions, in cells no smaller than the paper and the puzzles a page ask;
# every page has its number in the middle of its foot; each puzzle is headed
# by its SE and its mark, which agree, and page 1 counts the marks;
# page 1 shows the command that makes the book again (COMMAND, when given).
#   check_book.sh HTML WORK PAPER PER_PAGE PUZZLES ANSWERS TITLE FIRST_PUZZLE [COMMAND]
# PAPER is A4, B5, A5 or letter; ANSWERS yes or no; FIRST_PUZZLE the first
# puzzle's 81 cells (1-9 and .). WORK is a folder for the PDF and the texts.
# It works on any book's HTML: the test program's, or the program's own.
set -uo pipefail
[ "$#" = 8 ] || [ "$#" = 9 ] || { echo "usage: check_book.sh HTML WORK PAPER PER_PAGE PUZZLES ANSWERS TITLE FIRST_PUZZLE [COMMAND]" >&2; exit 2; }
html=$(realpath "$1")
work=$2
paper=$3
per_page=$4
puzzles=$5
answers=$6
title=$7
first_puzzle=$8
command=${9:-}
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
mkdir -p "$work"
pdf=$work/book.pdf

case "$paper" in
  A4) size="595x842" width_mm=210 height_mm=297 answers_per_page=12 ;;
  B5) size="516x729" width_mm=182 height_mm=257 answers_per_page=9 ;;
  A5) size="420x595" width_mm=148 height_mm=210 answers_per_page=6 ;;
  letter) size="612x792" width_mm=215.9 height_mm=279.4 answers_per_page=12 ;;
  *) echo "check_book.sh: no paper $paper" >&2; exit 2 ;;
esac
case "$per_page" in
  1) columns=1 rows=1 ;;
  2) columns=1 rows=2 ;;
  4) columns=2 rows=2 ;;
  6) columns=2 rows=3 ;;
  *) echo "check_book.sh: $per_page puzzles a page is not a choice" >&2; exit 2 ;;
esac
# The smallest cells the book promises, in mm; 0 where it promises none.
case "$paper/$per_page" in
  A4/6) least_cell=9 ;;
  letter/6) least_cell=8.5 ;;
  A4/1 | letter/1) least_cell=18 ;;
  B5/1) least_cell=17 ;;
  A5/1) least_cell=13 ;;
  *) least_cell=0 ;;
esac

tidy_said=$(tidy -q -e "$html" 2>&1)
[ -z "$tidy_said" ] || fail "tidy: $tidy_said"

# Without --no-pdf-header-footer every page would get the date, the title and
# the file's address. Standard error is the browser's noise (D-Bus and the like).
chromium-headless-shell --no-sandbox --no-pdf-header-footer --print-to-pdf="$pdf" \
  "file://$html" >/dev/null 2>"$work/chromium.err"
[ -s "$pdf" ] || { fail "Chromium printed no PDF"; exit 1; }

puzzle_pages=$(((puzzles + per_page - 1) / per_page))
answer_pages=0
[ "$answers" = yes ] && answer_pages=$(((puzzles + answers_per_page - 1) / answers_per_page))
pages=$((1 + puzzle_pages + answer_pages))
info=$(pdfinfo "$pdf")
shown_pages=$(awk '/^Pages:/ {print $2}' <<<"$info")
[ "$shown_pages" = "$pages" ] || fail "$shown_pages pages, not $pages"
shown_size=$(awk '/^Page size:/ {printf "%.0fx%.0f", $3, $5}' <<<"$info")
[ "$shown_size" = "$size" ] || fail "pages of ${shown_size} points, not $size"

squeezed() { tr -d '[:space:]'; }
page_text() { pdftotext -q -f "$1" -l "$1" "$pdf" - | squeezed; }
numbers_from() {
  local from=$1 to=$2 i list=""
  for ((i = from; i <= to; i++)); do list+="$i "; done
  echo "$list"
}
# The numbers 第N問 of each page in reading order: by rows down the page (a
# row within half a line), then from left to right; plain text would read two
# columns one after the other.
pdftotext -q -tsv "$pdf" "$work/book.tsv"
numbers_on() {
  awk -F'\t' -v page="$1" '
    $1 == 5 && $2 == page && match($12, /第[0-9]+問/) {
      n++; number[n] = substr($12, RSTART, RLENGTH); gsub(/[^0-9]/, "", number[n])
      top[n] = $8; left[n] = $7; height[n] = $10
    }
    END {
      for (i = 2; i <= n; i++) for (j = i; j > 1; j--) {
        same_row = (top[j] - top[j - 1]) ^ 2 < (height[j] / 2) ^ 2
        if (!(top[j] < top[j - 1] && !same_row) && !(same_row && left[j] < left[j - 1])) break
        t = number[j]; number[j] = number[j - 1]; number[j - 1] = t
        t = top[j]; top[j] = top[j - 1]; top[j - 1] = t
        t = left[j]; left[j] = left[j - 1]; left[j - 1] = t
      }
      for (i = 1; i <= n; i++) printf "%s ", number[i]
      print ""
    }' "$work/book.tsv"
}

cover=$(page_text 1)
whole_title=$(squeezed <<<"$title")
if [[ "$cover" != *"$whole_title"* ]]; then
  # A title too long for page 1 shows its start, cut with …
  start=${cover%%…*}
  [[ "$cover" == *…* && ${#start} -ge 10 && "$whole_title" == "$start"* ]] ||
    fail "page 1 shows neither the title nor its start cut with …: ${cover:0:300}"
fi
# Whatever the title, page 1 holds the counts to their total and the version line.
for shown in 合計 作成： "Ver："; do
  [[ "$cover" == *"$shown"* ]] || fail "page 1 does not show $shown: ${cover:0:300}"
done
[ -z "$(numbers_on 1)" ] || fail "page 1 shows puzzles: $(numbers_on 1)"
[[ "$cover" == *"コマンド：nuperika"* ]] || fail "page 1 shows no command: ${cover:0:300}"
if [ -n "$command" ]; then
  [[ "$cover" == *"コマンド：$(squeezed <<<"$command")"* ]] ||
    fail "page 1 does not show the command $command: ${cover:0:300}"
fi
# Each page has its number at its foot: the word of it in the middle of the
# page's width, within the last 15 mm of its height. (The lines of a long
# title that page 1 hides are still words of the PDF, so the lowest word
# need not be the number.)
width_points=${size%x*}
height_points=${size#*x}
for ((page = 1; page <= pages; page++)); do
  found=$(awk -F'\t' -v page="$page" -v width="$width_points" -v height="$height_points" '
    $1 == 5 && $2 == page && $12 == page {
      middle = $7 + $9 / 2
      if ((middle * 2 - width) ^ 2 < 400 && $8 > height - 15 * 72 / 25.4) n++
    }
    END { print n + 0 }' "$work/book.tsv")
  [ "$found" = 1 ] || fail "page $page has not its number in the middle of its foot"
done
for ((p = 1; p <= puzzle_pages; p++)); do
  page=$((1 + p))
  first=$(((p - 1) * per_page + 1))
  last=$((p * per_page < puzzles ? p * per_page : puzzles))
  expected=$(numbers_from "$first" "$last")
  shown=$(numbers_on "$page")
  [ "$shown" = "$expected" ] || fail "page $page shows the puzzles ${shown}instead of $expected"
  [[ "$(page_text "$page")" != *解答* ]] || fail "page $page of puzzles shows 解答"
done
for ((p = 1; p <= answer_pages; p++)); do
  page=$((1 + puzzle_pages + p))
  first=$(((p - 1) * answers_per_page + 1))
  last=$((p * answers_per_page < puzzles ? p * answers_per_page : puzzles))
  expected=$(numbers_from "$first" "$last")
  shown=$(numbers_on "$page")
  [[ "$(page_text "$page")" == 解答* ]] || fail "page $page of answers is not headed 解答"
  [ "$shown" = "$expected" ] || fail "page $page shows the answers ${shown}instead of $expected"
done

# Each puzzle is headed by its SE and marked by its band of SE (★ for 2.5 or
# less up to ★★★★★ for 7.5 or more, ？ for SE 不明), and page 1 counts them by
# those bands; no page of puzzles names the search's levels or figures.
# "N VALUE MARK" for each heading: the words on the row of its 第N問, from it
# to the next heading on that row, read from the PDF with their positions.
headings=$(awk -F'\t' -v last_page=$((1 + puzzle_pages)) '
  $1 == 5 && $2 >= 2 && $2 <= last_page && $12 != "" {
    n++; page[n] = $2; left[n] = $7; top[n] = $8; height[n] = $10; text[n] = $12
  }
  END {
    for (h = 1; h <= n; h++) {
      if (text[h] !~ /^第[0-9]+問$/) continue
      # The words of its row to its right, short of the next heading.
      stop = 1e9
      for (i = 1; i <= n; i++) {
        if (page[i] != page[h] || (top[i] - top[h]) ^ 2 >= (height[h] / 2) ^ 2) continue
        if (text[i] ~ /^第[0-9]+問$/ && left[i] > left[h] && left[i] < stop) stop = left[i]
      }
      value = ""; mark = ""; after_se = 0; mark_left = -1
      for (i = 1; i <= n; i++) {
        if (page[i] != page[h] || (top[i] - top[h]) ^ 2 >= (height[h] / 2) ^ 2) continue
        if (left[i] <= left[h] || left[i] >= stop) continue
        if (text[i] == "SE") se_left = left[i]
        if (text[i] ~ /^((★)+|？)$/ && left[i] > mark_left) { mark = text[i]; mark_left = left[i] }
      }
      for (i = 1; i <= n; i++) {
        if (page[i] != page[h] || (top[i] - top[h]) ^ 2 >= (height[h] / 2) ^ 2) continue
        if (left[i] <= left[h] || left[i] >= stop || left[i] <= se_left) continue
        if ((value == "" || left[i] < value_left) && text[i] ~ /^([0-9]+\.[0-9]|不明)$/) {
          value = text[i]; value_left = left[i]
        }
      }
      number = text[h]; gsub(/[^0-9]/, "", number)
      print number, (value == "" ? "-" : value), (mark == "" ? "-" : mark)
    }
  }' "$work/book.tsv")
marks_said=$(awk -v puzzles="$puzzles" '
  function band(value) {
    if (value == "不明") return 6
    return value <= 2.5 ? 1 : value <= 3.9 ? 2 : value <= 5.9 ? 3 : value <= 7.4 ? 4 : 5
  }
  {
    n++; b = band($2); count[b]++
    expected = "？"
    if (b != 6) { expected = ""; for (i = 0; i < b; i++) expected = expected "★" }
    if ($3 != expected) { printf "第%s問 of SE %s is marked %s, not %s\n", $1, $2, $3, expected; bad = 1 }
  }
  END {
    if (n != puzzles) { printf "%d puzzles headed by their SE and mark, not %d\n", n, puzzles; bad = 1 }
    for (b = 1; b <= 6; b++) printf "%d ", count[b] + 0
    print ""
    exit bad
  }' <<<"$headings")
marks_ok=$?
counts_shown=$(tail -n 1 <<<"$marks_said")
[ "$marks_ok" = 0 ] || fail "the marks: $(head -n -1 <<<"$marks_said")"
cover_counts=$(perl -CSD -Mutf8 -ne '
  my @rows = (qr/★SE2\.5以下(\d+)問/, qr/★★SE2\.6〜3\.9(\d+)問/, qr/★★★SE4\.0〜5\.9(\d+)問/,
              qr/★★★★SE6\.0〜7\.4(\d+)問/, qr/★★★★★SE7\.5以上(\d+)問/, qr/？SE不明(\d+)問/);
  my $line = $_;
  print join(" ", map { $line =~ $_ ? $1 : "-" } @rows), " \n"' <<<"$cover")
[ "$cover_counts" = "$counts_shown" ] ||
  fail "page 1 counts the bands of SE as $cover_counts, the puzzles as $counts_shown"
for ((p = 1; p <= puzzle_pages; p++)); do
  text=$(page_text $((1 + p)))
  for word in 初級 中級 上級 マニア 難問 手戻り 試行係数; do
    [[ "$text" != *"$word"* ]] || fail "page $((1 + p)) names $word"
  done
done

# The first puzzle's givens, read from page 2 with their positions: the
# largest single digits in the top left block, in rows by their height on the
# page and by their place in each row; each must stand in its own column and
# row of a grid of square cells.
givens_said=$(awk -F'\t' -v givens="$first_puzzle" -v columns="$columns" -v rows="$rows" \
  -v width_mm="$width_mm" -v height_mm="$height_mm" -v least_cell="$least_cell" '
  function abs(v) { return v < 0 ? -v : v }
  $1 == 5 && $2 == 2 && $12 ~ /^[1-9]$/ {
    point = 72 / 25.4
    x = $7 + $9 / 2; y = $8 + $10 / 2
    if (x > (12 + (width_mm - 24) / columns) * point) next
    if (y > (12 + (height_mm - 24) / rows) * point) next
    n++; wx[n] = x; wy[n] = y; wh[n] = $10; wd[n] = $12
    if ($10 > tallest) tallest = $10
  }
  END {
    # The grid digits: the tallest; the digits of the heading and the small type are smaller.
    for (i = 1; i <= n; i++) if (wh[i] >= 0.9 * tallest) { m++; gx[m] = wx[i]; gy[m] = wy[i]; gd[m] = wd[i] }
    # Sort by row (height on the page, within a third of a digit), then by column.
    for (i = 2; i <= m; i++) for (j = i; j > 1; j--) {
      same_row = abs(gy[j] - gy[j - 1]) < tallest / 3
      if (!(gy[j] < gy[j - 1] && !same_row) && !(same_row && gx[j] < gx[j - 1])) break
      t = gx[j]; gx[j] = gx[j - 1]; gx[j - 1] = t
      t = gy[j]; gy[j] = gy[j - 1]; gy[j - 1] = t
      t = gd[j]; gd[j] = gd[j - 1]; gd[j - 1] = t
    }
    k = 0
    for (i = 0; i < 81; i++) {
      c = substr(givens, i + 1, 1)
      if (c == ".") continue
      k++; er[k] = int(i / 9); ec[k] = i % 9; ed[k] = c
      expected = expected c
    }
    for (i = 1; i <= m; i++) shown = shown gd[i]
    if (m != k || shown != expected) {
      printf "the first puzzle reads %s, not %s\n", shown, expected; exit 1
    }
    # Fit x = x0 + cell * column and y = y0 + cell * row; every given within a quarter cell.
    for (axis = 0; axis < 2; axis++) {
      sa = sv = saa = sav = 0
      for (i = 1; i <= k; i++) {
        a = axis ? er[i] : ec[i]; v = axis ? gy[i] : gx[i]
        sa += a; sv += v; saa += a * a; sav += a * v
      }
      if (k * saa == sa * sa) { print "its givens stand in one row or column"; exit 1 }
      slope[axis] = (k * sav - sa * sv) / (k * saa - sa * sa)
      origin[axis] = (sv - slope[axis] * sa) / k
      for (i = 1; i <= k; i++) {
        a = axis ? er[i] : ec[i]; v = axis ? gy[i] : gx[i]
        if (abs(v - origin[axis] - slope[axis] * a) > slope[axis] / 4) {
          printf "the given %s of row %d, column %d is not in its cell\n", ed[i], er[i] + 1, ec[i] + 1; exit 1
        }
      }
    }
    if (abs(slope[0] - slope[1]) > slope[0] / 50) { printf "cells of %.2f by %.2f points are not square\n", slope[0], slope[1]; exit 1 }
    cell_mm = slope[0] * 25.4 / 72
    if (cell_mm < least_cell - 0.05) { printf "cells of %.2f mm, smaller than %s mm\n", cell_mm, least_cell; exit 1 }
  }' "$work/book.tsv") || fail "the givens of the first puzzle: $givens_said"

[ "$failed" = 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit "$failed"
