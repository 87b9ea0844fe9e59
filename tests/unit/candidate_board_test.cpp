// The board of candidates keeps the same candidates several ways (by cell, by
// digit, by unit, and its empty cells); the finders read whichever is
// quickest, so every way must agree after every change. And the set of cells
// they are read as, across the seam between its two words.

#include "logic/board/candidate_board.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "logic/board/cell_set.hpp"
#include "logic/solve/logic_solver.hpp"
#include "puzzles.hpp"

namespace nuperika {
namespace {

// What each kept way should hold, worked out again from the cells alone.
void expect_kept_in_step(const CandidateBoard& board, const std::string& when) {
  SCOPED_TRACE(when);
  CellSet empty;
  for (int cell = 0; cell < cell_count; ++cell) {
    if (board.is_empty(cell)) empty.add(cell);
  }
  ASSERT_EQ(board.empty_cells(), empty);
  for (int unit = 0; unit < unit_count; ++unit) {
    ASSERT_EQ(board.empty_cells_in(unit),
              (empty & unit_sets[static_cast<std::size_t>(unit)]).count())
        << "unit " << unit;
  }
  for (int digit = 1; digit <= 9; ++digit) {
    CellSet holding;
    for (int cell = 0; cell < cell_count; ++cell) {
      if (board.has(cell, digit)) holding.add(cell);
    }
    ASSERT_EQ(board.cells_with(digit), holding) << "digit " << digit;
    for (int unit = 0; unit < unit_count; ++unit) {
      unsigned places = 0;
      for (int place = 0; place < 9; ++place) {
        if (holding.has(
                unit_cells[static_cast<std::size_t>(unit)][static_cast<std::size_t>(place)]))
          places |= 1u << place;
      }
      ASSERT_EQ(board.places(unit, digit), places) << "unit " << unit << ", digit " << digit;
    }
  }
}

TEST(CandidateBoard, KeepsItsCandidatesByDigitByUnitAndItsEmptyCellsInStepThroughASolve) {
  for (const std::string_view text : {testing::typical_puzzle, testing::sparse_puzzle}) {
    auto board = CandidateBoard::from_grid(testing::grid_from(text));
    expect_kept_in_step(board, "from the grid");
    int number = 0;
    while (auto step = next_step(board)) {
      apply_step(board, *step);
      expect_kept_in_step(board, "after step " + std::to_string(++number));
      // A board out of step may find the same step again and again.
      if (HasFatalFailure()) return;
    }
    EXPECT_GT(number, 0);
  }
}

TEST(CandidateBoard, KeepsThemInStepWhenCandidatesAreSetByHandOrTakenTwice) {
  auto board = CandidateBoard::from_grid(testing::grid_from(testing::sparse_puzzle));
  // Cells on both sides of the sets' two words, and the last cell.
  for (const int cell : {0, 62, 63, 64, 65, 80}) {
    if (!board.is_empty(cell)) continue;
    board.set_candidates(cell, 0b1010100110u);
    expect_kept_in_step(board, "set " + std::to_string(cell));
    board.eliminate(cell, 2);
    board.eliminate(cell, 2);
    expect_kept_in_step(board, "eliminated at " + std::to_string(cell));
    board.set_candidates(cell, 0);
    expect_kept_in_step(board, "emptied " + std::to_string(cell));
  }
  board.place(64, 5);
  expect_kept_in_step(board, "placed at 64");
}

TEST(CellSet, CountsFindsAndCutsAcrossItsTwoWords) {
  struct Case {
    std::vector<int> cells;
    int first;
    int count;
  };
  const std::vector<Case> cases = {
      {{0}, 0, 1},       {{63}, 63, 1},   {{64}, 64, 1},         {{80}, 80, 1},
      {{63, 64}, 63, 2}, {{1, 80}, 1, 2}, {{64, 65, 80}, 64, 3}, {{0, 31, 62, 63}, 0, 4},
  };
  for (const auto& c : cases) {
    CellSet set;
    for (const int cell : c.cells) set.add(cell);
    EXPECT_EQ(set.first(), c.first);
    EXPECT_EQ(set.count(), c.count);
    EXPECT_EQ(set.is_single(), c.count == 1);
    EXPECT_EQ(set.has_several(), c.count > 1);
    for (int n = 0; n <= 5; ++n) EXPECT_EQ(set.has_at_least(n), c.count >= n) << n;
    std::vector<int> seen;
    for_each_cell(set, [&](int cell) { seen.push_back(cell); });
    EXPECT_EQ(seen, c.cells);
    for (const int at : {0, 62, 63, 64, 79, 80}) {
      const CellSet above = set.after(at);
      const CellSet under = set & CellSet::below(at);
      for (int cell = 0; cell < cell_count; ++cell) {
        EXPECT_EQ(above.has(cell), set.has(cell) && cell > at) << at << " " << cell;
        EXPECT_EQ(under.has(cell), set.has(cell) && cell < at) << at << " " << cell;
      }
    }
  }
}

}  // namespace
}  // namespace nuperika
