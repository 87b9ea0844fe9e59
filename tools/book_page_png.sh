#!/usr/bin/env bash
# Renders docs/book-page.png, the picture of a real page in docs/book.md: a
# book of tests/browser/問題集.txt printed to PDF by Chromium, as a reader
# prints it, and its first page of puzzles turned into a PNG by pdftoppm.
#   tools/book_page_png.sh [BOOK.html]
# Without BOOK.html the book is written by nuperika --book of the release
# preset, which is built first.
# Needs chromium-headless-shell, poppler-utils and fonts-ipaexfont.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ "$#" -ge 1 ]; then
  cp "$1" "$work/book.html"
else
  cmake --preset release >/dev/null
  cmake --build --preset release >/dev/null
  # From the collection's folder, so that each puzzle's origin reads 問題集.txt.
  (cd tests/browser && ../../build/release/src/nuperika --book 問題集.txt) >"$work/book.html" \
    2>/dev/null
fi
# Standard error is the browser's noise (D-Bus and the like).
chromium-headless-shell --no-sandbox --no-pdf-header-footer --print-to-pdf="$work/book.pdf" \
  "file://$work/book.html" >/dev/null 2>&1
# Page 2, the first of the puzzles, at 80 dpi: an A4 page of 661 × 935 pixels.
pdftoppm -f 2 -l 2 -singlefile -r 80 -png "$work/book.pdf" "$work/page"
cp "$work/page.png" docs/book-page.png
echo "docs/book-page.png: page 2 of $(pdfinfo "$work/book.pdf" | awk '/^Pages:/ {print $2}')"
