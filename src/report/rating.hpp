#pragma once

#include <cstdint>
#include <string>

namespace nuperika {

enum class Level { beginner, intermediate, advanced, expert };

struct Rating {
  Level level;
  double shown_time;   // the elapsed seconds scaled by the level's time factor
  double ebacktracks;  // the trial coefficient: backtracks scaled by the level's factor
};

// The level is chosen from the backtrack count alone; both figures are then
// scaled by that level's factors, so the bare elapsed time is never shown.
Rating rate(std::int64_t backtracks, double stime);

// "■初級 □中級 □上級 □マニア": all four levels, the chosen one filled.
std::string level_boxes(Level level);

// Fixed-point form rounded to nearest, an exact tie of the stored double going
// to the even digit, the same on every platform.
std::string format_fixed(double value, int decimals);

}  // namespace nuperika
