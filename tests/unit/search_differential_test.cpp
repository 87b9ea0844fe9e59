// The fast search against the plain reading of the search, on a corpus made
// here from a fixed seed: same status, same count, same grid, every puzzle.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "puzzles.hpp"
#include "reference_search.hpp"
#include "solver/search.hpp"

namespace nuperika {
namespace {

// std::mt19937's sequence is fixed by the standard; the distributions are not,
// so draws are made from its raw output to give the same corpus everywhere.
class Draw {
 public:
  explicit Draw(std::uint32_t seed) : engine_(seed) {}
  int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
  template <typename T>
  void shuffle(T& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
      std::swap(items[i], items[below(i + 1)]);
    }
  }

 private:
  std::mt19937 engine_;
};

// A solved grid from the typical answer by the moves that keep a grid solved:
// relabelling digits, permuting bands, stacks, rows within a band and columns
// within a stack, and transposing.
Grid random_solved_grid(Draw& draw) {
  const Grid base = testing::grid_from(testing::typical_answer);
  std::array<int, 9> relabel{1, 2, 3, 4, 5, 6, 7, 8, 9};
  draw.shuffle(relabel);
  std::array<int, 10> digit{0};
  for (int d = 1; d <= 9; ++d) digit[d] = relabel[d - 1];
  const auto order = [&draw] {
    std::array<int, 3> bands{0, 1, 2};
    draw.shuffle(bands);
    std::array<int, 9> lines{};
    for (int band = 0; band < 3; ++band) {
      std::array<int, 3> within{0, 1, 2};
      draw.shuffle(within);
      for (int k = 0; k < 3; ++k) lines[band * 3 + k] = bands[band] * 3 + within[k];
    }
    return lines;
  };
  const std::array<int, 9> rows = order();
  const std::array<int, 9> columns = order();
  const bool transpose = draw.below(2) == 1;
  Grid grid{};
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      const int value = transpose ? base[columns[x]][rows[y]] : base[rows[y]][columns[x]];
      grid[y][x] = digit[value];
    }
  }
  return grid;
}

void empty_cells(Grid& grid, int count, Draw& draw) {
  std::array<int, 81> cells{};
  for (int i = 0; i < 81; ++i) cells[i] = i;
  draw.shuffle(cells);
  for (int i = 0; i < count; ++i) grid[cells[i] / 9][cells[i] % 9] = 0;
}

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

std::string compact(const Grid& grid) {
  std::string text;
  for (const Row& row : grid) {
    for (const int cell : row) text += cell == 0 ? '.' : static_cast<char>('0' + cell);
  }
  return text;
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
      ADD_FAILURE() << "puzzle   " << compact(puzzle) << "\nexpected "
                    << search_status_name(plain_status) << " after " << plain_count
                    << " backtracks: " << compact(plain) << "\nobserved "
                    << search_status_name(fast_status) << " after " << fast_count
                    << " backtracks: " << compact(fast);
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
