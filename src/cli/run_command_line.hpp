#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/platform.hpp"

namespace nuperika {

// Where the maker's seed comes from when the command line names none.
using SeedSource = std::function<std::uint64_t()>;

// The program: does what the arguments (after the program's name, UTF-8) ask
// and returns the exit status: 0 done, 1 an input could not be read by the
// rater or a puzzle could not be made, 2 a bad command line. Without a seed
// source, a seed the command line does not name is taken from the clock.
int run_command_line(Platform& platform, const std::vector<std::string>& args,
                     const SeedSource& fresh_seed = {});

}  // namespace nuperika
