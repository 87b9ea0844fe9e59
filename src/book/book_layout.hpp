#pragma once

#include "book/paper.hpp"

namespace nuperika {

// Where things stand on the book's pages. Every length is in hundredths of a
// millimetre, whole numbers, so that the document is the same on every build
// and a test can hold the cells to their smallest sizes.

inline constexpr int page_margin = 1200;

// A grid's drawn side in cells: nine, and the half of the outer line that
// stands outside them on either side.
inline constexpr int grid_side_tenths_of_cells = 91;
int grid_side(int cell);

// The height of a line of text in a font of this size.
int line_height(int font);

// The page's number at the foot of every page, in this type, and the room it
// takes under the page's box, out of the margin below it, so that no page
// lays out less than it did without.
inline constexpr int folio_font = 250;
inline constexpr int folio_gap = 150;
int folio_room();

// What a page lays out: a box inside the margins, a heading across its top
// (解答, on the pages of answers), and under it blocks in columns and rows,
// filled row by row, each a heading, a grid and, for a puzzle, a line of
// small type.
struct PageLayout {
  int width = 0;  // the page's box inside the margins, a little short of them
  int height = 0;
  int page_heading_font = 0;  // 解答 on the pages of answers; 0 on the others
  int page_heading_height = 0;
  int columns = 0;
  int rows = 0;
  int column_gap = 0;
  int block_width = 0;
  int block_height = 0;
  int cell = 0;          // a whole tenth of a millimetre
  int heading_font = 0;  // 第N問
  int foot_font = 0;     // the small type under a puzzle; 0 for answers

  int per_page() const { return columns * rows; }
};

// The page's box inside the margins, as page 1 uses it whole.
PageLayout cover_layout(Paper paper);

// `per_page` is one of per_page_choices.
PageLayout puzzle_page_layout(Paper paper, int per_page);

// answers_per_page(paper) smaller grids, under the heading 解答.
PageLayout answer_page_layout(Paper paper);

}  // namespace nuperika
