// Every step the techniques take on real collections keeps the answer.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "logic/solve/logic_solver.hpp"
#include "rated_puzzles.hpp"
#include "solver/answer_counter.hpp"

namespace nuperika {
namespace {

// Under the sanitizers a Debug build takes one puzzle in `sanitized_stride`
// of the larger collections, which would take minutes whole.
#ifdef NDEBUG
constexpr std::size_t sanitized_stride = 1;
#else
constexpr std::size_t sanitized_stride = 10;
#endif

struct Collection {
  const char* name;
  const char* file;
  std::size_t stride;
  friend void PrintTo(const Collection& c, std::ostream* os) { *os << c.name; }
};

class LogicSoundness : public ::testing::TestWithParam<Collection> {};

TEST_P(LogicSoundness, EveryPlacementIsTheAnswersDigitAndNoEliminationRemovesIt) {
  const auto puzzles = testing::read_puzzle_lines(testing::test_data(GetParam().file));
  ASSERT_FALSE(puzzles.empty());
  int solved = 0;
  int checked = 0;
  for (std::size_t i = 0; i < puzzles.size(); i += GetParam().stride) {
    Grid answer{};
    ASSERT_EQ(count_answers(puzzles[i], 2, &answer), 1);
    const auto solve = solve_by_logic(puzzles[i]);
    ++checked;
    solved += solve.solved ? 1 : 0;
    const auto digit_of = [&](int cell) {
      return answer[static_cast<std::size_t>(cell / 9)][static_cast<std::size_t>(cell % 9)];
    };
    for (std::size_t s = 0; s < solve.steps.size(); ++s) {
      const auto& step = solve.steps[s];
      const std::string where = std::string(GetParam().file) + " puzzle " + std::to_string(i) +
                                " step " + std::to_string(s + 1) + " " +
                                std::string(technique_name(step.technique));
      ASSERT_FALSE(step.placements.empty() && step.eliminations.empty()) << where;
      for (const auto& placed : step.placements)
        ASSERT_EQ(placed.digit, digit_of(placed.cell)) << where;
      for (const auto& gone : step.eliminations)
        ASSERT_NE(gone.digit, digit_of(gone.cell)) << where;
      for (const auto& gone : step.reason_eliminations)
        ASSERT_NE(gone.digit, digit_of(gone.cell)) << where;
    }
    if (solve.solved) {
      EXPECT_EQ(solve.board.grid(), answer);
    }
  }
  std::printf("%s: %d of %d puzzles solved by the techniques\n", GetParam().file, solved, checked);
  EXPECT_EQ(solved, checked);
}

INSTANTIATE_TEST_SUITE_P(Collections, LogicSoundness,
                         ::testing::Values(Collection{"se_rated", "se-rated.txt", 1},
                                           Collection{"top95", "top95.txt", 1},
                                           Collection{"puzzles17", "puzzles17-first3000.txt",
                                                      sanitized_stride},
                                           Collection{"hardest", "hardest.txt", sanitized_stride}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace nuperika
