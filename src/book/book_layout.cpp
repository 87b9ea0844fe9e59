#include "book/book_layout.hpp"

#include <algorithm>

namespace nuperika {

namespace {

// The page's box stops this short of the margins, so that rounding in a
// browser never carries its last line onto a page of its own.
constexpr int box_slack = 50;
constexpr int two_column_gap = 600;
constexpr int three_column_gap = 500;
constexpr int answers_title_font = 500;
constexpr int answers_title_space = 300;
constexpr int answer_heading_font = 280;

struct PuzzleRule {
  int per_page;
  int columns;
  int rows;
  int heading_font;
  int foot_font;
};

// Larger type the fewer the puzzles, and two columns from 4 a page.
constexpr PuzzleRule puzzle_rules[] = {
    {1, 1, 1, 700, 420},
    {2, 1, 2, 450, 280},
    {4, 2, 2, 380, 250},
    {6, 2, 3, 340, 230},
};

PageLayout page_box(Paper paper) {
  const PaperSize size = paper_size(paper);
  PageLayout layout;
  layout.width = size.width - 2 * page_margin - box_slack;
  layout.height = size.height - 2 * page_margin - box_slack;
  return layout;
}

// Blocks of the given columns and rows under the heading, each holding a
// heading of `heading_font` and, when `foot_font` is not 0, a line of small
// type; the cell is as large as the block allows, to a whole tenth of a mm.
PageLayout with_blocks(PageLayout layout, int columns, int rows, int heading_font, int foot_font) {
  layout.columns = columns;
  layout.rows = rows;
  layout.column_gap = columns == 1 ? 0 : columns == 2 ? two_column_gap : three_column_gap;
  layout.block_width = (layout.width - (columns - 1) * layout.column_gap) / columns;
  layout.block_height = (layout.height - layout.page_heading_height) / rows;
  layout.heading_font = heading_font;
  layout.foot_font = foot_font;
  const int text_height = line_height(heading_font) + (foot_font == 0 ? 0 : line_height(foot_font));
  const int side = std::min(layout.block_width, layout.block_height - text_height);
  layout.cell = side * 10 / grid_side_tenths_of_cells / 10 * 10;
  return layout;
}

}  // namespace

int grid_side(int cell) { return cell * grid_side_tenths_of_cells / 10; }

int line_height(int font) { return (font * 5 + 3) / 4; }

int folio_room() { return line_height(folio_font) + folio_gap; }

PageLayout cover_layout(Paper paper) { return page_box(paper); }

PageLayout puzzle_page_layout(Paper paper, int per_page) {
  const PuzzleRule* rule =
      std::find_if(std::begin(puzzle_rules), std::end(puzzle_rules),
                   [&](const PuzzleRule& r) { return r.per_page == per_page; });
  if (rule == std::end(puzzle_rules)) rule = std::end(puzzle_rules) - 1;
  return with_blocks(page_box(paper), rule->columns, rule->rows, rule->heading_font,
                     rule->foot_font);
}

PageLayout answer_page_layout(Paper paper) {
  PageLayout layout = page_box(paper);
  layout.page_heading_font = answers_title_font;
  layout.page_heading_height = line_height(answers_title_font) + answers_title_space;
  const int per_page = answers_per_page(paper);
  const int columns = per_page == 6 ? 2 : 3;
  return with_blocks(layout, columns, per_page / columns, answer_heading_font, 0);
}

}  // namespace nuperika
