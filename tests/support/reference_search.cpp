#include "reference_search.hpp"

#include "placement_rule.hpp"

namespace nuperika::testing {

namespace {

enum class Step { filled, failed, limit };

Step search_step(Grid& grid, std::int64_t& backtracks) {
  if (backtracks > backtrack_limit) return Step::limit;
  const CellPosition cell = find_next_cell(grid);
  if (cell == no_empty_cell) return Step::filled;
  for (int value = 1; value <= 9; ++value) {
    if (!is_valid(grid, cell.y, cell.x, value)) continue;
    grid[cell.y][cell.x] = value;
    const Step below = search_step(grid, backtracks);
    if (below != Step::failed) return below;
    ++backtracks;
    grid[cell.y][cell.x] = 0;
  }
  return Step::failed;
}

}  // namespace

SearchStatus reference_solve(Grid& grid, std::int64_t& backtracks) {
  switch (search_step(grid, backtracks)) {
    case Step::filled:
      return SearchStatus::solved;
    case Step::failed:
      return SearchStatus::no_solution;
    case Step::limit:
      break;
  }
  return SearchStatus::limit;
}

}  // namespace nuperika::testing
