// Givens that clash leave no answer, and the count says so at once rather than
// searching the room around them: ctest gives these cases a short timeout.
#include <gtest/gtest.h>

#include <string>

#include "puzzles.hpp"
#include "solver/answer_counter.hpp"

namespace nuperika {
namespace {

TEST(AnswerCounterClash, counts_no_answer_without_searching) {
  std::string full_with_clash(testing::typical_answer);
  full_with_clash[1] = '1';  // row 0 now holds two 1s
  std::string sparse_with_clash(testing::sparse_puzzle);
  sparse_with_clash[80] = '8';  // the last column has an 8 in row 2 already
  const std::string empty(81, '.');
  struct Case {
    const char* name;
    std::string puzzle;
  };
  const Case cases[] = {
      {"clash in a row", "5...5" + empty.substr(5)},
      {"clash in a column", "...7" + empty.substr(4, 71) + "7....."},
      {"clash in a box", "2.........2" + empty.substr(11)},
      {"clash in the last two cells", empty.substr(2) + "33"},
      {"full grid with a clash", full_with_clash},
      {"sparse puzzle with a clash", sparse_with_clash},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.puzzle.size(), 81u) << c.name;
    for (const int bound : {1, 2, 3}) {
      EXPECT_EQ(count_answers(testing::grid_from(c.puzzle), bound), 0)
          << c.name << ", bound " << bound;
    }
  }
}

}  // namespace
}  // namespace nuperika
