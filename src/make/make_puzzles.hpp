#pragma once

#include <cstddef>
#include <cstdint>

#include "common/platform.hpp"
#include "make/make_target.hpp"
#include "make/puzzle_maker.hpp"

namespace nuperika {

struct MakeOptions {
  MakeTarget target;
  std::size_t count = 1;
  unsigned jobs = 1;  // worker threads
  std::uint64_t seed = 0;
  bool seed_chosen = false;  // the seed was drawn, not named, so it is shown first
  bool symmetric = false;
  std::size_t tries_per_puzzle = nuperika::tries_per_puzzle;
};

// Writes `count` puzzles on the console's output, one line of 81 characters
// each, in the order of their streams; messages, progress and the summary on
// standard error. No prompt, no pause. Returns 0, or 1 when a puzzle could not
// be made within its tries (the puzzles before it are written) or the output
// could not be written (which stops it at once, as it stops the rater).
int make_puzzles(Platform& platform, const MakeOptions& options);

}  // namespace nuperika
