#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace nuperika {

enum class Level { beginner, intermediate, advanced, expert };

// The four levels, easiest first, as every text lists them.
inline constexpr std::array<Level, 4> all_levels{Level::beginner, Level::intermediate,
                                                 Level::advanced, Level::expert};

// What the backtrack count alone decides: the level, and the trial coefficient.
struct Difficulty {
  Level level;
  double ebacktracks;  // the trial coefficient: backtracks scaled by the level's factor
  double time_factor;  // what the elapsed time is scaled by at this level
};

struct Rating {
  Level level;
  double shown_time;   // the elapsed seconds scaled by the level's time factor
  double ebacktracks;  // the trial coefficient: backtracks scaled by the level's factor
};

Difficulty difficulty_of(std::int64_t backtracks);

// The level is chosen from the backtrack count alone; both figures are then
// scaled by that level's factors, so the bare elapsed time is never shown.
Rating rate(const Difficulty& difficulty, double stime);

// "初級", "中級", "上級" or "マニア".
std::string_view level_name(Level level);

// A puzzle past マニア: the search gives up on it, yet it has one answer.
inline constexpr std::string_view beyond_limit_name = "難問";

// "■初級 □中級 □上級 □マニア": all four levels, the chosen one filled.
std::string level_boxes(Level level);

}  // namespace nuperika
