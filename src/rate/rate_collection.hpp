#pragma once

#include <string>
#include <vector>

#include "common/platform.hpp"

namespace nuperika {

// Rates every puzzle line of the inputs, in order ("-" is standard input), on
// `jobs` worker threads (0: one per processor): CSV on the console's output,
// messages, progress and the summary on standard error. No prompt, no pause,
// no report file. With `logic`, each puzzle of one answer is solved by
// technique as well, for the CSV's columns of SE and the summary's bands.
// Returns 0 when every file could be read, else 1.
int rate_collections(Platform& platform, const std::vector<std::string>& inputs, unsigned jobs,
                     bool logic = false);

}  // namespace nuperika
