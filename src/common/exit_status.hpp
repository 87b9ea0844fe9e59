#pragma once

namespace nuperika {

// What every front end returns, as the usage text lists it.
inline constexpr int exit_success = 0;
inline constexpr int exit_unreadable_input = 1;  // an input or the output failed
inline constexpr int exit_bad_command_line = 2;

}  // namespace nuperika
