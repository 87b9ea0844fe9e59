#pragma once

#include <string>
#include <vector>

#include "cli/front_end.hpp"
#include "common/platform.hpp"

namespace nuperika {

// The program: does what the arguments (after the program's name, UTF-8) ask
// and returns the exit status: 0 done, 1 an input could not be read by the
// rater or a puzzle could not be made, 2 a bad command line.
int run_command_line(Platform& platform, const std::vector<std::string>& args,
                     const SeedSource& fresh_seed);

}  // namespace nuperika
