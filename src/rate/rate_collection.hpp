#pragma once

#include <string>
#include <vector>

#include "common/platform.hpp"

namespace nuperika {

struct RateOptions {
  std::vector<std::string> files;  // in order; "-" is standard input
  unsigned jobs = 1;               // worker threads
};

// Rates every puzzle line of the files: CSV on the console's output, messages,
// progress and the summary on standard error. No prompt, no pause, no report
// file. Returns 0 when every file could be read, else 1.
int rate_collections(Platform& platform, const RateOptions& options);

}  // namespace nuperika
