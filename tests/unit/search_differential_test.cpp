// The fast search against the plain reading of the search, on a corpus made
// here from a fixed seed: same status, same count, same grid, every puzzle;
// and the stop at the limit wherever in a search it falls.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iostream>
#include <string_view>
#include <vector>

#include "puzzles.hpp"
#include "random_grids.hpp"
#include "reference_search.hpp"
#include "solver/search.hpp"

namespace nuperika {
namespace {

using testing::Draw;
using testing::empty_cells;
using testing::random_solved_grid;

std::vector<Grid> corpus() {
  Draw draw(20261215);
  std::vector<Grid> puzzles;
  // Puzzles with one answer or many, 20 to 65 empty cells.
  for (int i = 0; i < 2000; ++i) {
    Grid grid = random_solved_grid(draw);
    empty_cells(grid, 20 + draw.below(46), draw);
    puzzles.push_back(grid);
  }
  // Givens that break the rule: one given overwritten by a digit of its row.
  for (int i = 0; i < 200; ++i) {
    Grid grid = random_solved_grid(draw);
    empty_cells(grid, 20 + draw.below(40), draw);
    const int y = draw.below(9);
    const int x = draw.below(9);
    grid[y][x] = grid[y][(x + 1 + draw.below(8)) % 9];
    puzzles.push_back(grid);
  }
  // Cells holding numbers outside 0..9, which count as filled and block nothing.
  for (int i = 0; i < 100; ++i) {
    Grid grid = random_solved_grid(draw);
    empty_cells(grid, 30 + draw.below(30), draw);
    for (int k = 0; k < 3; ++k) grid[draw.below(9)][draw.below(9)] = draw.below(2) == 0 ? -1 : 10;
    puzzles.push_back(grid);
  }
  // The empty grid, and puzzles that run into the limit or just short of it.
  puzzles.push_back(Grid{});
  for (const std::string_view hard : {
           "52...6.........7.13...........4..8..6......5...........418.........3..2...87.....",
           "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......",
           ".....5.8....6.1.43..........1.5........1.6...3.......553.....61........4.........",
       }) {
    puzzles.push_back(testing::grid_from(hard));
  }
  return puzzles;
}

TEST(SearchDifferential, fast_search_matches_the_plain_search_on_every_puzzle) {
  std::array<int, 3> seen{};
  int compared = 0;
  for (const Grid& puzzle : corpus()) {
    Grid fast = puzzle;
    Grid plain = puzzle;
    std::int64_t fast_count = 0;
    std::int64_t plain_count = 0;
    const SearchStatus fast_status = solve_sudoku(fast, fast_count);
    const SearchStatus plain_status = testing::reference_solve(plain, plain_count);
    ++seen[static_cast<int>(plain_status)];
    ++compared;
    if (fast_status != plain_status || fast_count != plain_count || fast != plain) {
      ADD_FAILURE() << "puzzle   " << compact_text(puzzle) << "\nexpected "
                    << search_status_name(plain_status) << " after " << plain_count
                    << " backtracks: " << compact_text(plain) << "\nobserved "
                    << search_status_name(fast_status) << " after " << fast_count
                    << " backtracks: " << compact_text(fast);
      break;
    }
  }
  EXPECT_GE(compared, 2000);
  std::cout << "solved " << seen[0] << ", no solution " << seen[1] << ", limit " << seen[2] << "\n";
  // The corpus must reach every way a search can end, or it proves less than it seems.
  EXPECT_GT(seen[static_cast<int>(SearchStatus::solved)], 0);
  EXPECT_GT(seen[static_cast<int>(SearchStatus::no_solution)], 0);
  EXPECT_GT(seen[static_cast<int>(SearchStatus::limit)], 0);
}

}  // namespace
}  // namespace nuperika

namespace nuperika {
namespace {

struct Outcome {
  SearchStatus status;
  std::int64_t backtracks;
  Grid grid;
};

Outcome fast_search(const Grid& puzzle, std::int64_t start) {
  Outcome outcome{SearchStatus::solved, start, puzzle};
  outcome.status = solve_sudoku(outcome.grid, outcome.backtracks);
  return outcome;
}

Outcome plain_search(const Grid& puzzle, std::int64_t start) {
  Outcome outcome{SearchStatus::solved, start, puzzle};
  outcome.status = testing::reference_solve(outcome.grid, outcome.backtracks);
  return outcome;
}

// The search counts some values in bulk, without placing them, and its limit
// check comes before every placement: started at every count from the limit
// down to the whole length of a search, so that the stop falls on every step
// of it, it stops where the plain search stops, with the same count and grid.
TEST(SearchDifferential, stops_at_the_limit_where_the_plain_search_stops_from_every_start) {
  testing::Draw draw(20260301);
  std::vector<Grid> puzzles{testing::grid_from(testing::typical_puzzle), Grid{}};
  // The most a value can be counted with: its first step places 1 at the top
  // row's second cell, which leaves the third cell eight candidates that all
  // fail at the fourth, where the column below holds 2 to 9. The corner holds
  // a number that blocks nothing.
  Grid widest{};
  widest[0][0] = 10;
  for (int y = 1; y < 9; ++y) widest[y][3] = y + 1;
  puzzles.push_back(widest);
  // Searches of a few hundred to a few thousand backtracks, over several rows.
  while (puzzles.size() < 9) {
    Grid grid = random_solved_grid(draw);
    empty_cells(grid, 50 + draw.below(8), draw);
    std::int64_t length = 0;
    Grid searched = grid;
    if (solve_sudoku(searched, length) == SearchStatus::solved && length >= 300 && length <= 3000) {
      puzzles.push_back(grid);
    }
  }
  int stops = 0;
  for (const Grid& puzzle : puzzles) {
    const std::int64_t length = fast_search(puzzle, 0).backtracks;
    for (std::int64_t before = 0; before <= length + 1; ++before) {
      const std::int64_t start = backtrack_limit + 1 - before;
      const Outcome fast = fast_search(puzzle, start);
      const Outcome plain = plain_search(puzzle, start);
      stops += plain.status == SearchStatus::limit ? 1 : 0;
      if (fast.status != plain.status || fast.backtracks != plain.backtracks ||
          fast.grid != plain.grid) {
        ADD_FAILURE() << "puzzle   " << compact_text(puzzle) << " started at " << start
                      << "\nexpected " << search_status_name(plain.status) << " after "
                      << plain.backtracks << " backtracks: " << compact_text(plain.grid)
                      << "\nobserved " << search_status_name(fast.status) << " after "
                      << fast.backtracks << " backtracks: " << compact_text(fast.grid);
        return;
      }
    }
  }
  // Every start but the last of each puzzle stops at the limit.
  EXPECT_GE(stops, 6 * 300);
}

}  // namespace
}  // namespace nuperika
