#include "reference_answer_counter.hpp"

#include "placement_rule.hpp"

namespace nuperika::testing {

namespace {

bool givens_keep_the_rule(Grid grid) {
  for (int y = 0; y < grid_size; ++y) {
    for (int x = 0; x < grid_size; ++x) {
      const int value = grid[y][x];
      if (value < 1 || value > 9) continue;
      grid[y][x] = 0;
      if (!is_valid(grid, y, x, value)) return false;
      grid[y][x] = value;
    }
  }
  return true;
}

void count_from(Grid& grid, int bound, int& found) {
  const CellPosition cell = find_next_cell(grid);
  if (cell == no_empty_cell) {
    ++found;
    return;
  }
  for (int value = 1; value <= 9 && found < bound; ++value) {
    if (!is_valid(grid, cell.y, cell.x, value)) continue;
    grid[cell.y][cell.x] = value;
    count_from(grid, bound, found);
    grid[cell.y][cell.x] = 0;
  }
}

}  // namespace

int reference_count_answers(const Grid& grid, int bound) {
  if (bound <= 0 || !givens_keep_the_rule(grid)) return 0;
  Grid work = grid;
  int found = 0;
  count_from(work, bound, found);
  return found;
}

}  // namespace nuperika::testing
