#pragma once

#include <string_view>

#include "common/exit_status.hpp"
#include "common/platform.hpp"

namespace nuperika {

inline constexpr int pause_seconds = 2;

// A line break, twenty-three spaces, 終了します and three katakana middle dots.
inline constexpr std::string_view farewell_line = "\n                       終了します・・・\n";

// Shows a prompt and waits for one typed line, which it ignores; an ended input
// counts as Enter.
void confirm(Console& console, std::string_view prompt);

// The farewell line and the closing pause. Every way out of a run ends here; the
// caller then leaves with the run's status.
void goexit(Console& console, Pause& pause);

}  // namespace nuperika
