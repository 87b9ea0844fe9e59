// Digit swaps against the answer count: a swap seen is another answer, and
// the smallest swaps, four cells in two boxes, are seen as soon as they are
// empty and not before.
#include "solver/digit_swap.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "make/full_grid.hpp"
#include "make/random_stream.hpp"
#include "random_grids.hpp"
#include "solver/answer_counter.hpp"

namespace nuperika {
namespace {

// Four cells of two rows and two columns, in two boxes, where the two digits
// of one row stand crossed in the other: a swap of four.
std::optional<std::array<int, 4>> four_cell_swap(const Grid& grid) {
  for (int y1 = 0; y1 < 9; ++y1) {
    for (int y2 = y1 + 1; y2 < 9; ++y2) {
      for (int x1 = 0; x1 < 9; ++x1) {
        for (int x2 = x1 + 1; x2 < 9; ++x2) {
          const bool same_band = y1 / 3 == y2 / 3;
          const bool same_stack = x1 / 3 == x2 / 3;
          if (same_band == same_stack) continue;  // in one box or in four
          if (grid[y1][x1] == grid[y2][x2] && grid[y1][x2] == grid[y2][x1]) {
            return std::array<int, 4>{y1 * 9 + x1, y1 * 9 + x2, y2 * 9 + x1, y2 * 9 + x2};
          }
        }
      }
    }
  }
  return std::nullopt;
}

void set_cell(Grid& grid, int cell, int value) { grid[cell / 9][cell % 9] = value; }

TEST(DigitSwap, sees_a_swap_of_four_once_all_four_are_empty) {
  // The maker's full grids: those of the tests' draw are all alike, and hold
  // no swap of four.
  RandomStream random(20261217, 0);
  int grids = 0;
  for (int tries = 0; grids < 20 && tries < 1000; ++tries) {
    const Grid answer = random_full_grid(random);
    const std::optional<std::array<int, 4>> four = four_cell_swap(answer);
    if (!four) continue;
    ++grids;
    Grid puzzle = answer;
    DigitSwap swap(answer);
    for (std::size_t k = 0; k < four->size(); ++k) {
      // Fewer than four empty: no set of cells can trade.
      for (const int cell : *four) EXPECT_FALSE(swap.opens_another_answer(cell));
      set_cell(puzzle, (*four)[k], 0);
      swap.empty((*four)[k]);
    }
    EXPECT_EQ(count_answers(puzzle, 2), 2);
    for (const int cell : *four) {
      EXPECT_TRUE(swap.opens_another_answer(cell)) << compact_text(answer) << " cell " << cell;
      EXPECT_TRUE(DigitSwap(answer, puzzle).opens_another_answer(cell));
    }
    // One of them filled again: none is seen, as before.
    swap.fill((*four)[0]);
    for (const int cell : *four) EXPECT_FALSE(swap.opens_another_answer(cell));
  }
  EXPECT_EQ(grids, 20);
}

TEST(DigitSwap, sees_the_two_digits_traded_everywhere) {
  testing::Draw draw(7);
  const Grid answer = testing::random_solved_grid(draw);
  Grid puzzle = answer;
  for (int cell = 0; cell < 81; ++cell) {
    const int digit = answer[cell / 9][cell % 9];
    if (digit == 3 || digit == 8) set_cell(puzzle, cell, 0);
  }
  const DigitSwap swap(answer, puzzle);
  for (int cell = 0; cell < 81; ++cell) {
    const int digit = answer[cell / 9][cell % 9];
    EXPECT_EQ(swap.opens_another_answer(cell), digit == 3 || digit == 8) << cell;
  }
}

// Each swap seen on the way down to a puzzle of few givens has another
// answer behind it.
TEST(DigitSwap, a_swap_seen_is_another_answer) {
  testing::Draw draw(1217);
  int seen = 0;
  for (int dig = 0; dig < 60; ++dig) {
    const Grid answer = testing::random_solved_grid(draw);
    Grid puzzle = answer;
    DigitSwap swap(answer);
    std::array<int, 81> order{};
    for (int cell = 0; cell < 81; ++cell) order[cell] = cell;
    draw.shuffle(order);
    for (int k = 0; k < 56; ++k) {
      set_cell(puzzle, order[k], 0);
      swap.empty(order[k]);
      if (!swap.opens_another_answer(order[k])) continue;
      ++seen;
      ASSERT_EQ(count_answers(puzzle, 2), 2) << compact_text(puzzle);
    }
  }
  EXPECT_GE(seen, 100);
}

TEST(DigitSwap, knows_no_swap_of_a_grid_that_is_no_answer) {
  Grid grid{};
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) grid[y][x] = (3 * (y % 3) + y / 3 + x) % 9 + 1;
  }
  grid[0][0] = grid[0][1];  // a digit twice in the first row
  Grid puzzle{};            // every cell empty
  const DigitSwap swap(grid, puzzle);
  for (int cell = 0; cell < 81; ++cell) EXPECT_FALSE(swap.opens_another_answer(cell));
}

}  // namespace
}  // namespace nuperika
