#include "rating/rating.hpp"

#include <gtest/gtest.h>

#include "common/number_text.hpp"
#include "placement_rule.hpp"
#include "puzzles.hpp"
#include "rating/grid_rating.hpp"
#include "rating/rating_text.hpp"

namespace nuperika {
namespace {

TEST(Rating, chooses_the_level_by_strict_thresholds) {
  const std::pair<std::int64_t, Level> cases[] = {
      {0, Level::beginner},        {100, Level::beginner},  {101, Level::intermediate},
      {5000, Level::intermediate}, {5001, Level::advanced}, {9000, Level::advanced},
      {9001, Level::expert},       {200001, Level::expert},
  };
  for (const auto& [backtracks, level] : cases) {
    EXPECT_EQ(rate(difficulty_of(backtracks), 1.0).level, level) << backtracks;
  }
}

TEST(Rating, scales_time_and_count_by_the_factors_of_the_level) {
  struct Case {
    std::int64_t backtracks;
    double time_factor;
    double coefficient_factor;
  };
  const Case cases[] = {{32, 1.7, 1.3}, {101, 1.5, 1.1}, {5001, 1.3, 0.9}, {9001, 1.1, 0.7}};
  for (const Case& c : cases) {
    const Rating rating = rate(difficulty_of(c.backtracks), 2.0);
    EXPECT_EQ(rating.shown_time, 2.0 * c.time_factor) << c.backtracks;
    EXPECT_EQ(rating.ebacktracks, static_cast<double>(c.backtracks) * c.coefficient_factor)
        << c.backtracks;
  }
}

TEST(Rating, writes_numbers_in_fixed_form_rounding_ties_of_the_stored_value_to_even) {
  const std::tuple<double, int, const char*> cases[] = {
      {2.0, 3, "2.000"},
      {0.0, 0, "0"},
      {32 * 1.3, 0, "42"},
      {5 * 1.3, 0, "6"},
      {15 * 1.3, 0, "20"},
      {101 * 1.1, 0, "111"},
      {310 * 1.1, 0, "341"},
      {0.5, 0, "0"},
      {2.5, 0, "2"},
      {1.0005, 3, "1.000"},
      {1234567.0, 0, "1234567"},  // no separators
      {0.0015, 3, "0.002"},
      {1.7 * 0.123456, 3, "0.210"},
  };
  for (const auto& [value, decimals, text] : cases) {
    EXPECT_EQ(format_fixed(value, decimals), text) << value;
  }
}

TEST(RatingText, shows_the_level_line_time_and_coefficient) {
  const Rating rating{Level::beginner, 1.7, 32 * 1.3};
  EXPECT_EQ(rating_console_lines(rating),
            "\n\u3000レベル：■初級 □中級 □上級 □マニア\n"
            "\u3000時間(秒)： 1.700\n"
            "\u3000試行係数： 42\n");
  EXPECT_EQ(rating_file_lines(rating),
            "\nレベル：■初級 □中級 □上級 □マニア"
            "\n時間（秒）：1.700"
            "\n試行係数：42");
}

TEST(RatingText, fills_the_box_of_the_chosen_level_only) {
  EXPECT_EQ(level_boxes(Level::beginner), "■初級 □中級 □上級 □マニア");
  EXPECT_EQ(level_boxes(Level::intermediate), "□初級 ■中級 □上級 □マニア");
  EXPECT_EQ(level_boxes(Level::advanced), "□初級 □中級 ■上級 □マニア");
  EXPECT_EQ(level_boxes(Level::expert), "□初級 □中級 □上級 ■マニア");
}

// The answer given for a puzzle: the run's for a solved one, the counter's
// past the limit when it is the only one, and none where there is no one answer
// to give.
TEST(GridRating, knows_the_answer_of_a_solved_puzzle_and_of_one_past_the_limit) {
  struct Case {
    const char* name;
    std::string puzzle;
    Verdict verdict;
    bool answer;
  };
  const Case cases[] = {
      {"solved", std::string(testing::typical_puzzle), Verdict::solved, true},
      {"solved, two answers",
       "1234...8..5....1...8...3456234567.9.56...1..48...........67.....789.234.9..3.....",
       Verdict::solved, true},
      {"limit, one answer",
       "52...6.........7.13...........4..8..6......5...........418.........3..2...87.....",
       Verdict::limit, true},
      {"limit, no answer",
       "52...6...4.....7.13...........4..8..6......5...........418.........3..2...87.....",
       Verdict::limit, false},
      {"limit, two answers",
       "8..7....4.5....6............3.97...8....43..5....2.9....6......2...6...7..1..83.2",
       Verdict::limit, false},
      {"no answer", "12345678." + std::string(35, '.') + "9" + std::string(36, '.'),
       Verdict::no_answer, false},
      {"conflict", "5...5" + std::string(76, '.'), Verdict::conflict, false},
  };
  for (const Case& c : cases) {
    const Grid puzzle = testing::grid_from(c.puzzle);
    const GridRating rating = rate_grid(puzzle);
    EXPECT_EQ(rating.verdict, c.verdict) << c.name;
    const Grid* answer = known_answer(rating);
    ASSERT_EQ(answer != nullptr, c.answer) << c.name;
    if (!answer) continue;
    EXPECT_TRUE(testing::is_answer_of(*answer, puzzle)) << c.name << ": " << compact_text(*answer);
    if (c.verdict == Verdict::solved) {
      EXPECT_EQ(*answer, rating.grid) << c.name;
    }
  }
}

}  // namespace
}  // namespace nuperika
