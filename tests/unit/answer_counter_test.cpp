// The answer count against the plain count on puzzles made here from a fixed
// seed, and the grids at its edges.
#include "solver/answer_counter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <numeric>
#include <string>
#include <vector>

#include "make/full_grid.hpp"
#include "make/random_stream.hpp"
#include "placement_rule.hpp"
#include "puzzles.hpp"
#include "random_grids.hpp"
#include "reference_answer_counter.hpp"

namespace nuperika {
namespace {

std::vector<Grid> corpus() {
  testing::Draw draw(20260107);
  std::vector<Grid> puzzles;
  // One answer or many: a solved grid with 20 to 50 cells emptied. Beyond 50
  // the plain count takes too long.
  for (int i = 0; i < 400; ++i) {
    Grid grid = testing::random_solved_grid(draw);
    testing::empty_cells(grid, 20 + draw.below(31), draw);
    puzzles.push_back(grid);
  }
  // Mostly none, with givens that keep the rule: one given changed to another
  // digit that fits where it stands.
  for (int i = 0; i < 200; ++i) {
    Grid grid = testing::random_solved_grid(draw);
    testing::empty_cells(grid, 30 + draw.below(21), draw);
    for (;;) {
      const int y = draw.below(9);
      const int x = draw.below(9);
      const int value = 1 + draw.below(9);
      if (grid[y][x] == 0 || grid[y][x] == value) continue;
      Grid changed = grid;
      changed[y][x] = 0;
      if (!testing::is_valid(changed, y, x, value)) continue;
      grid[y][x] = value;
      break;
    }
    puzzles.push_back(grid);
  }
  // None, because two givens clash: a given copied into another cell of its
  // row, column or box.
  for (int i = 0; i < 100; ++i) {
    Grid grid = testing::random_solved_grid(draw);
    testing::empty_cells(grid, 30 + draw.below(45), draw);
    const int y = draw.below(9);
    const int x = draw.below(9);
    grid[y][x] = 1 + draw.below(9);
    const int k = draw.below(8);
    switch (draw.below(3)) {
      case 0:
        grid[y][(x + 1 + k) % 9] = grid[y][x];
        break;
      case 1:
        grid[(y + 1 + k) % 9][x] = grid[y][x];
        break;
      default: {
        const int other = (y % 3 * 3 + x % 3 + 1 + k) % 9;
        grid[y / 3 * 3 + other / 3][x / 3 * 3 + other % 3] = grid[y][x];
      }
    }
    puzzles.push_back(grid);
  }
  // Few givens and many answers, where a count by the fewest candidates alone
  // once spent 100 ms before its second answer. Puzzles like those of the stress
  // collection can take the plain count a minute; this one a tenth of a second.
  puzzles.push_back(testing::grid_from(testing::sparse_puzzle));
  return puzzles;
}

// The first answer handed back is an answer of the puzzle: with one answer,
// the answer.
TEST(AnswerCounter, matches_the_plain_count_on_every_puzzle_and_bound) {
  std::array<int, 3> seen{};  // none, one, more than one
  int compared = 0;
  for (const Grid& puzzle : corpus()) {
    for (const int bound : {1, 2, 3}) {
      const int expected = testing::reference_count_answers(puzzle, bound);
      Grid first{};
      const int observed = count_answers(puzzle, bound, &first);
      ++compared;
      if (observed != expected) {
        ADD_FAILURE() << "puzzle " << compact_text(puzzle) << " bound " << bound << ": expected "
                      << expected << ", observed " << observed;
        return;
      }
      if (observed > 0 && !testing::is_answer_of(first, puzzle)) {
        ADD_FAILURE() << "puzzle " << compact_text(puzzle) << " bound " << bound << ": handed back "
                      << compact_text(first) << ", no answer of it";
        return;
      }
      if (bound == 3) ++seen[expected < 2 ? expected : 2];
    }
  }
  EXPECT_EQ(compared, 3 * 701);
  std::cout << "none " << seen[0] << ", one " << seen[1] << ", more " << seen[2] << "\n";
  // Each kind of puzzle must be there in numbers, or the comparison proves less than it seems.
  for (const int count : seen) EXPECT_GE(count, 100);
}

TEST(AnswerCounter, counts_the_grids_at_its_edges) {
  const std::string all_empty(81, '.');
  // The typical puzzle without the 5 of row 9: 27 backtracks to the first answer.
  const std::string two_answers =
      "1234...8..5....1...8...3456234567.9.56...1..48...........67.....789.234.9..3.....";
  const std::string no_answer = "12345678." + std::string(35, '.') + "9" + std::string(36, '.');
  struct Case {
    const char* name;
    std::string puzzle;
    int bound;
    int answers;
  };
  const Case cases[] = {
      {"empty grid", all_empty, 2, 2},
      {"empty grid, bound 1", all_empty, 1, 1},
      {"full grid", std::string(testing::typical_answer), 2, 1},
      {"full grid, bound 0", std::string(testing::typical_answer), 0, 0},
      {"two answers", two_answers, 3, 2},
      {"two answers, bound 1", two_answers, 1, 1},
      {"no answer, no clash", no_answer, 2, 0},
      {"no answer, bound 1", no_answer, 1, 0},
      // Puzzles the search gives up on, with one answer, none and two.
      {"limit, one answer",
       "52...6.........7.13...........4..8..6......5...........418.........3..2...87.....", 2, 1},
      {"limit, no answer",
       "52...6...4.....7.13...........4..8..6......5...........418.........3..2...87.....", 2, 0},
      {"limit, two answers",
       "8..7....4.5....6............3.97...8....43..5....2.9....6......2...6...7..1..83.2", 3, 2},
  };
  for (const Case& c : cases) {
    const Grid puzzle = testing::grid_from(c.puzzle);
    Grid first{};
    EXPECT_EQ(count_answers(puzzle, c.bound, &first), c.answers) << c.name;
    if (c.answers > 0) {
      EXPECT_TRUE(testing::is_answer_of(first, puzzle)) << c.name << ": " << compact_text(first);
    }
  }
}

// Digs as the maker digs, from a solved grid: a cell, a cell with its mirror
// through the centre (the centre with itself), or a few cells at a time,
// taken away for good while the puzzle keeps one answer. Each time, whether
// there is another answer must be what the count of two says, and what the
// plain count says where it is quick; the same with the checks kept up cell
// by cell, as the digging keeps them.
TEST(AnswerCounter, finds_another_answer_where_the_count_finds_two_on_random_digs) {
  testing::Draw draw(20260214);
  // Half of the grids are the maker's: the draw's are all alike, one grid
  // moved about, and differ from most grids in the swaps they hold.
  RandomStream random(20260214, 0);
  std::array<int, 2> seen{};  // one answer, another
  int plain_checks = 0;
  for (int dig = 0; dig < 240; ++dig) {
    const Grid answer = dig % 2 == 0 ? testing::random_solved_grid(draw) : random_full_grid(random);
    Grid puzzle = answer;
    // As the digging keeps it: told of each cell emptied and each filled again.
    DiggingChecks checks(answer);
    std::array<int, 81> order{};
    std::iota(order.begin(), order.end(), 0);
    draw.shuffle(order);
    for (std::size_t at = 0; at < order.size();) {
      std::vector<int> cells;
      switch (draw.below(4)) {
        case 0:
          cells = {order[at++]};
          break;
        case 1:
          cells = {order[at], 80 - order[at]};
          ++at;
          break;
        default:
          for (int more = 1 + draw.below(5); more > 0 && at < order.size(); --more) {
            cells.push_back(order[at++]);
          }
      }
      Grid dug = puzzle;
      for (const int cell : cells) {
        dug[cell / 9][cell % 9] = 0;
        checks.empty(cell);
      }
      const bool expected = count_answers(dug, 2) == 2;
      const bool observed = DiggingChecks(answer, dug).has_another_answer(dug, cells);
      EXPECT_EQ(checks.has_another_answer(dug, cells), observed) << compact_text(dug);
      int empty = 0;
      for (const Row& row : dug) empty += static_cast<int>(std::count(row.begin(), row.end(), 0));
      if (empty <= 45 && draw.below(8) == 0) {
        ++plain_checks;
        EXPECT_EQ(testing::reference_count_answers(dug, 2) == 2, expected) << compact_text(dug);
      }
      if (observed != expected) {
        ADD_FAILURE() << "puzzle " << compact_text(dug) << " answer " << compact_text(answer)
                      << ": another answer expected " << expected << ", observed " << observed;
        return;
      }
      ++seen[expected ? 1 : 0];
      if (!expected) {
        puzzle = dug;
      } else {
        for (const int cell : cells) {
          if (puzzle[cell / 9][cell % 9] != 0) checks.fill(cell);
        }
      }
    }
  }
  std::cout << "one answer " << seen[0] << ", another " << seen[1] << ", plain checks "
            << plain_checks << "\n";
  for (const int count : seen) EXPECT_GE(count, 1000);
  EXPECT_GE(plain_checks, 300);
}

}  // namespace
}  // namespace nuperika
