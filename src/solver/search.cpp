#include "solver/search.hpp"

#include <array>
#include <bit>
#include <cstdint>

namespace nuperika {

namespace {

constexpr int cell_count = grid_size * grid_size;
constexpr unsigned all_digits = 0x3FEu;  // bit v stands for digit v, 1..9

// Digits present in each unit as bit masks: rows at 0..8, columns at 9..17,
// boxes at 18..26. A candidate test is then one OR of three words.
using UnitMasks = std::array<unsigned, std::size_t{3} * grid_size>;

// The three units of a cell, as indexes into UnitMasks.
struct Units {
  std::uint8_t row;
  std::uint8_t column;
  std::uint8_t box;
};

Units units_of(int y, int x) {
  const int box = (y / box_size) * box_size + x / box_size;
  return {static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(grid_size + x),
          static_cast<std::uint8_t>(2 * grid_size + box)};
}

// What the search keeps of the grid, made once before its first step.
struct SearchStart {
  UnitMasks used{};
  // The empty cells in reading order. The search fills them in this order and
  // empties them in reverse, so at depth d the first empty cell is always the d-th.
  std::array<Units, cell_count> empty{};
  std::array<int, cell_count> empty_y{};
  std::array<int, cell_count> empty_x{};
  int empty_count = 0;
  // shares_unit[d]: all_digits when the empty cells d and d + 1 share a unit, so
  // that the value at d takes a candidate from d + 1; else 0.
  std::array<unsigned, cell_count> shares_unit{};
};

SearchStart start_search(const Grid& grid) {
  SearchStart start;
  for (int y = 0; y < grid_size; ++y) {
    for (int x = 0; x < grid_size; ++x) {
      const int value = grid[y][x];
      const Units units = units_of(y, x);
      if (value == 0) {
        start.empty[start.empty_count] = units;
        start.empty_y[start.empty_count] = y;
        start.empty_x[start.empty_count] = x;
        ++start.empty_count;
      } else if (value >= 1 && value <= 9) {
        // Givens may repeat a digit; the bit is simply present.
        const unsigned bit = 1u << value;
        start.used[units.row] |= bit;
        start.used[units.column] |= bit;
        start.used[units.box] |= bit;
      }
    }
  }
  for (int d = 0; d + 1 < start.empty_count; ++d) {
    const Units& a = start.empty[d];
    const Units& b = start.empty[d + 1];
    const bool share = a.row == b.row || a.column == b.column || a.box == b.box;
    start.shares_unit[d] = share ? all_digits : 0u;
  }
  return start;
}

}  // namespace

std::string_view search_status_name(SearchStatus status) {
  switch (status) {
    case SearchStatus::solved:
      return "solved";
    case SearchStatus::no_solution:
      return "failed";
    case SearchStatus::limit:
      return "limit";
  }
  return "?";
}

SearchStatus solve_sudoku(Grid& grid, std::int64_t& backtracks) {
  // The unit masks change with every placement; the rest stays as made.
  SearchStart start = start_search(grid);
  UnitMasks& used = start.used;
  const std::array<Units, cell_count>& empty = start.empty;
  const int empty_count = start.empty_count;
  const std::array<unsigned, cell_count>& shares_unit = start.shares_unit;

  // placed[d]: the bit of the value standing at depth d. untried[d]: the
  // candidates of the step at depth d not yet placed, kept while the search is
  // beneath it. They are fixed when the step starts, because everything beneath
  // is taken back before it tries its next value.
  std::array<unsigned, cell_count> placed{};
  std::array<unsigned, cell_count> untried{};

  // The grid is only written when the search ends, from `placed`.
  const auto write_back = [&](int depth) {
    for (int d = 0; d < depth; ++d) {
      grid[start.empty_y[d]][start.empty_x[d]] = std::countr_zero(placed[d]);
    }
  };
  const auto free_digits = [&](int d) {
    const Units& units = empty[d];
    return ~(used[units.row] | used[units.column] | used[units.box]) & all_digits;
  };

  // Counted in a local, so that it stays in a register; the caller's counter is
  // brought up to date at every way out.
  std::int64_t count = backtracks;
  const auto stop = [&](SearchStatus status, int filled) {
    write_back(filled);
    backtracks = count;
    return status;
  };

  // The first step.
  if (count > backtrack_limit) return stop(SearchStatus::limit, 0);
  if (empty_count == 0) return stop(SearchStatus::solved, 0);

  int depth = 0;
  unsigned candidates = free_digits(0);  // the untried candidates at `depth`
  for (;;) {
    // A step without candidates left fails; its parent takes its value back.
    // The value was placed where its digit was absent from all three units, so
    // clearing the bit restores them.
    while (candidates == 0) {
      if (depth == 0) return stop(SearchStatus::no_solution, 0);
      --depth;
      const Units& back = empty[depth];
      const unsigned bit = placed[depth];
      used[back.row] ^= bit;
      used[back.column] ^= bit;
      used[back.box] ^= bit;
      ++count;
      candidates = untried[depth];
    }

    // Place the lowest candidate; the step beneath starts at once.
    const unsigned bit = candidates & (0u - candidates);
    candidates ^= bit;
    if (count > backtrack_limit || depth + 1 == empty_count) [[unlikely]] {
      placed[depth] = bit;
      const bool full = count <= backtrack_limit;
      return stop(full ? SearchStatus::solved : SearchStatus::limit, depth + 1);
    }

    // Most steps find no candidate at all. Their candidates are known without
    // placing the value in the masks, so such a step is counted and passed over
    // without touching them.
    const unsigned below = free_digits(depth + 1) & ~(bit & shares_unit[depth]);
    if (below == 0) {
      ++count;
      continue;
    }
    const Units& here = empty[depth];
    used[here.row] |= bit;
    used[here.column] |= bit;
    used[here.box] |= bit;
    placed[depth] = bit;
    untried[depth] = candidates;
    ++depth;
    candidates = below;
  }
}

}  // namespace nuperika
