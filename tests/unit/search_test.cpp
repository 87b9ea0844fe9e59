#include "solver/search.hpp"

#include <gtest/gtest.h>

#include "placement_rule.hpp"
#include "puzzles.hpp"
#include "solver/given_conflicts.hpp"

namespace nuperika {
namespace {

using testing::find_next_cell;
using testing::grid_from;
using testing::is_block;
using testing::is_column;
using testing::is_row;
using testing::is_valid;
using testing::no_empty_cell;

const std::string all_empty(81, '.');

struct SearchCase {
  const char* name;
  std::string_view puzzle;
  SearchStatus status;
  std::int64_t backtracks;
  friend void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }
};

class SearchCount : public ::testing::TestWithParam<SearchCase> {};

// The rating stands on these counts, so the order of cells and values must not drift.
TEST_P(SearchCount, gives_the_status_and_count_of_the_plain_search_order) {
  const SearchCase& c = GetParam();
  Grid grid = grid_from(c.puzzle);
  std::int64_t backtracks = 0;
  EXPECT_EQ(solve_sudoku(grid, backtracks), c.status);
  EXPECT_EQ(backtracks, c.backtracks);
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, SearchCount,
    ::testing::Values(
        SearchCase{"full_grid", testing::typical_answer, SearchStatus::solved, 0},
        SearchCase{"typical", testing::typical_puzzle, SearchStatus::solved, 32},
        SearchCase{"all_empty", all_empty, SearchStatus::solved, 310},
        SearchCase{
            "intermediate",
            ".237....68...6.59.9.....7......4.97.3.7.96..2.........5..47.........2....8.......",
            SearchStatus::solved, 238},
        SearchCase{
            "advanced",
            ".32.....58..3.....9.428...1...4...39...6...5.....1.....2...67.8.....4....95....6.",
            SearchStatus::solved, 5839},
        SearchCase{
            "expert",
            ".....7.95.....1...86..2.....2..73..85......6...3..49..3.5...41724................",
            SearchStatus::solved, 12254},
        // The first step that starts above the limit stops the search.
        SearchCase{
            "limit",
            "52...6.........7.13...........4..8..6......5...........418.........3..2...87.....",
            SearchStatus::limit, 200001},
        // The first empty cell has no fitting value: nothing is placed, nothing taken back.
        SearchCase{"fails_at_once",
                   "12345678."
                   "........."
                   "........."
                   "........."
                   "........9"
                   "........."
                   "........."
                   "........."
                   ".........",
                   SearchStatus::no_solution, 0}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(Search, fills_the_all_empty_grid_in_ascending_order) {
  Grid grid{};
  std::int64_t backtracks = 0;
  ASSERT_EQ(solve_sudoku(grid, backtracks), SearchStatus::solved);
  EXPECT_EQ(grid[0], (Row{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(grid[1], (Row{4, 5, 6, 7, 8, 9, 1, 2, 3}));
  EXPECT_EQ(grid[2], (Row{7, 8, 9, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(grid[3], (Row{2, 1, 4, 3, 6, 5, 8, 9, 7}));
}

TEST(Search, leaves_the_answer_in_the_grid_and_the_givens_untouched) {
  Grid grid = grid_from(testing::typical_puzzle);
  std::int64_t backtracks = 0;
  ASSERT_EQ(solve_sudoku(grid, backtracks), SearchStatus::solved);
  EXPECT_EQ(grid, grid_from(testing::typical_answer));
}

TEST(Search, places_the_one_fitting_value_of_a_single_empty_cell) {
  std::string puzzle(testing::typical_answer);
  puzzle[40] = '.';
  Grid grid = grid_from(puzzle);
  std::int64_t backtracks = 0;
  ASSERT_EQ(solve_sudoku(grid, backtracks), SearchStatus::solved);
  EXPECT_EQ(grid, grid_from(testing::typical_answer));
  EXPECT_EQ(backtracks, 0);
}

TEST(Search, leaves_a_grid_without_answer_as_it_was) {
  std::string text = "12345678." + std::string(72, '.');
  text[4 * 9 + 8] = '9';
  const Grid puzzle = grid_from(text);
  Grid grid = puzzle;
  std::int64_t backtracks = 0;
  EXPECT_EQ(solve_sudoku(grid, backtracks), SearchStatus::no_solution);
  EXPECT_EQ(grid, puzzle);
}

// The limit check comes first in every step, even one that would find the grid full.
TEST(Search, stops_only_when_a_step_starts_above_the_limit) {
  Grid full = grid_from(testing::typical_answer);
  std::int64_t at_limit = backtrack_limit;
  EXPECT_EQ(solve_sudoku(full, at_limit), SearchStatus::solved);
  std::int64_t past_limit = backtrack_limit + 1;
  EXPECT_EQ(solve_sudoku(full, past_limit), SearchStatus::limit);
  EXPECT_EQ(past_limit, backtrack_limit + 1);
}

// Clashing givens are the run's business; the search never compares givens.
TEST(Search, takes_a_full_grid_with_clashing_givens_as_solved) {
  std::string clashing(testing::typical_answer);
  clashing[1] = '1';  // row 0 now holds two 1s
  Grid grid = grid_from(clashing);
  std::int64_t backtracks = 0;
  EXPECT_EQ(solve_sudoku(grid, backtracks), SearchStatus::solved);
  EXPECT_EQ(grid, grid_from(clashing));
}

TEST(PlacementRule, finds_the_first_empty_cell_in_reading_order) {
  EXPECT_EQ(find_next_cell(grid_from(testing::typical_puzzle)), (CellPosition{0, 4}));
  EXPECT_EQ(find_next_cell(grid_from(testing::typical_answer)), no_empty_cell);
}

TEST(PlacementRule, tests_row_column_and_box_and_nothing_else) {
  const Grid grid = grid_from(testing::typical_puzzle);
  // Cell (0, 4): row 0 holds 1 2 3 4 8, column 4 holds 6 7, its box holds 3.
  for (int value : {1, 2, 3, 4, 6, 7, 8}) {
    EXPECT_FALSE(is_valid(grid, 0, 4, value)) << value;
  }
  for (int value : {5, 9}) {
    EXPECT_TRUE(is_valid(grid, 0, 4, value)) << value;
  }
  // 3 is refused by the row and the box but not by the column.
  EXPECT_FALSE(is_row(grid, 0, 3));
  EXPECT_TRUE(is_column(grid, 4, 3));
  EXPECT_FALSE(is_block(grid, 0, 4, 3));
}

TEST(PlacementRule, a_cell_outside_one_to_nine_blocks_no_digit) {
  Grid grid{};
  grid[0][0] = 10;
  grid[0][1] = -3;
  for (int value = 1; value <= 9; ++value) {
    EXPECT_TRUE(is_valid(grid, 0, 2, value));
  }
}

TEST(GivenConflicts, names_the_first_clash_in_reading_order) {
  struct Case {
    std::string puzzle;
    CellPosition first;
    CellPosition second;
    int digit;
  };
  const Case cases[] = {
      // Same row.
      {"5...5" + std::string(76, '.'), {0, 0}, {0, 4}, 5},
      // Same column, found at the lower cell.
      {"...7" + std::string(71, '.') + "7.....", {0, 3}, {8, 3}, 7},
      // Same box only.
      {"2.........2" + std::string(70, '.'), {0, 0}, {1, 1}, 2},
  };
  for (const Case& c : cases) {
    const std::optional<GivenConflict> conflict = find_given_conflict(grid_from(c.puzzle));
    ASSERT_TRUE(conflict.has_value()) << c.puzzle;
    EXPECT_EQ(conflict->first, c.first) << c.puzzle;
    EXPECT_EQ(conflict->second, c.second) << c.puzzle;
    EXPECT_EQ(conflict->digit, c.digit) << c.puzzle;
  }
  EXPECT_FALSE(find_given_conflict(grid_from(testing::typical_puzzle)).has_value());
  EXPECT_FALSE(find_given_conflict(grid_from(testing::typical_answer)).has_value());
}

}  // namespace
}  // namespace nuperika
