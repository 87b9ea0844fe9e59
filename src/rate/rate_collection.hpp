#pragma once

#include <string>
#include <vector>

#include "common/platform.hpp"

namespace nuperika {

// Rates every puzzle line of the inputs, in order ("-" is standard input), on
// `jobs` worker threads (0: one per processor): CSV on the console's output,
// messages, progress and the summary on standard error. No prompt, no pause,
// no report file. Returns 0 when every file could be read, else 1.
int rate_collections(Platform& platform, const std::vector<std::string>& inputs, unsigned jobs);

}  // namespace nuperika
