/*
 * Checks digits by plain scans of the grid: is_valid joins the row, column and block tests, and
 * is_answer_of puts every cell of a filled grid through it.
 */
#include "placement_rule.hpp"

#include <algorithm>

namespace nuperika::testing {

CellPosition find_next_cell(const Grid& grid) {
  for (int y = 0; y < grid_size; ++y) {
    for (int x = 0; x < grid_size; ++x) {
      if (grid[y][x] == 0) {
        return {y, x};
      }
    }
  }
  return no_empty_cell;
}

// True when the value is absent from the row, so it may still be placed there; the column and
// block tests answer likewise.
bool is_row(const Grid& grid, int y, int value) {
  return std::find(grid[y].begin(), grid[y].end(), value) == grid[y].end();
}

bool is_column(const Grid& grid, int x, int value) {
  return std::none_of(grid.begin(), grid.end(), [&](const Row& row) { return row[x] == value; });
}

bool is_block(const Grid& grid, int y, int x, int value) {
  // Rounds down to the block's first row: with boxes of three, y = 7 gives 6.
  const int blk_y = box_size * (y / box_size);
  const int blk_x = box_size * (x / box_size);
  for (int blk_grid_y = blk_y; blk_grid_y < blk_y + box_size; ++blk_grid_y) {
    for (int blk_grid_x = blk_x; blk_grid_x < blk_x + box_size; ++blk_grid_x) {
      if (grid[blk_grid_y][blk_grid_x] == value) {
        return false;
      }
    }
  }
  return true;
}

bool is_valid(const Grid& grid, int y, int x, int value) {
  return is_row(grid, y, value) && is_column(grid, x, value) && is_block(grid, y, x, value);
}

bool is_answer_of(const Grid& answer, const Grid& puzzle) {
  for (int y = 0; y < grid_size; ++y) {
    for (int x = 0; x < grid_size; ++x) {
      const int value = answer[y][x];
      if (puzzle[y][x] != 0 && puzzle[y][x] != value) return false;
      if (value < 1 || value > 9) return false;
      Grid without = answer;
      // Emptied on a copy first, since is_valid would otherwise meet the value in its own cell and
      // refuse every answer.
      without[y][x] = 0;
      if (!is_valid(without, y, x, value)) return false;
    }
  }
  return true;
}

}  // namespace nuperika::testing
