/*
 * Each digit is tested against the cells before it in reading order, so a pair is met once, at its
 * later cell, and the first match ends the search.
 */
#include "solver/given_conflicts.hpp"

namespace nuperika {

namespace {

bool share_a_unit(CellPosition a, CellPosition b) {
  return a.y == b.y || a.x == b.x ||
         (a.y / box_size == b.y / box_size && a.x / box_size == b.x / box_size);
}

}  // namespace

std::optional<GivenConflict> find_given_conflict(const Grid& grid) {
  constexpr int cell_count = grid_size * grid_size;
  for (int later = 0; later < cell_count; ++later) {
    const CellPosition second{later / grid_size, later % grid_size};
    const int digit = grid[second.y][second.x];
    // Without this skip, two empty cells in one row would match as equal zeros and be reported.
    if (digit < 1 || digit > 9) {
      continue;
    }
    for (int earlier = 0; earlier < later; ++earlier) {
      const CellPosition first{earlier / grid_size, earlier % grid_size};
      if (grid[first.y][first.x] == digit && share_a_unit(first, second)) {
        return GivenConflict{first, second, digit};
      }
    }
  }
  return std::nullopt;
}

}  // namespace nuperika
