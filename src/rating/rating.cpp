/*
 * Turns a backtrack count into a level and its factors, then an elapsed time into the time to
 * show. difficulty_of needs the count alone, so its result can be held before a time is known and
 * passed to rate later.
 */
#include "rating/rating.hpp"

#include <array>
#include <limits>

namespace nuperika {

namespace {

struct LevelRow {
  Level level;
  std::int64_t above;  // the row holds for counts strictly above this
  double coefficient_factor;
  double time_factor;
};

// Tried from the top; the first row that holds is taken.
constexpr std::array<LevelRow, 4> rating_table{{
    {Level::expert, 9000, 0.7, 1.1},
    {Level::advanced, 5000, 0.9, 1.3},
    {Level::intermediate, 100, 1.1, 1.5},
    {Level::beginner, std::numeric_limits<std::int64_t>::min(), 1.3, 1.7},
}};

}  // namespace

Difficulty difficulty_of(std::int64_t backtracks) {
  // Starting on the last row also covers the one count the loop cannot match: the smallest int64
  // is not strictly above itself.
  const LevelRow* chosen = &rating_table.back();  // its condition is "otherwise"
  for (const LevelRow& row : rating_table) {
    // 100 backtracks stay beginner (100 * 1.3 = 130), 101 are intermediate (101 * 1.1 = 111.1), so
    // the coefficient drops across a bound.
    if (backtracks > row.above) {
      chosen = &row;
      break;
    }
  }
  return {chosen->level, static_cast<double>(backtracks) * chosen->coefficient_factor,
          chosen->time_factor};
}

Rating rate(const Difficulty& difficulty, double stime) {
  return {difficulty.level, stime * difficulty.time_factor, difficulty.ebacktracks};
}

std::string_view level_name(Level level) {
  switch (level) {
    case Level::beginner:
      return "初級";
    case Level::intermediate:
      return "中級";
    case Level::advanced:
      return "上級";
    case Level::expert:
      return "マニア";
  }
  return "?";
}

std::string level_boxes(Level level) {
  std::string text;
  for (const Level shown : all_levels) {
    if (!text.empty()) text += " ";
    text += level == shown ? "■" : "□";
    text += level_name(shown);
  }
  return text;
}

}  // namespace nuperika
