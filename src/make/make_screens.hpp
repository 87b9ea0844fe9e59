#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "make/make_target.hpp"

namespace nuperika {

// Everything the maker writes on standard error, each text with its line end,
// "nuperika: " before each message.

// The seed chosen for a run that named none, so that the run can be made again.
std::string chosen_seed_message(std::uint64_t seed);

// Puzzle `index` (from 0) found none of the target in `tries` full grids.
std::string target_not_found_message(std::uint64_t index, std::size_t tries,
                                     const MakeTarget& target);

struct MakeTally {
  std::size_t made = 0;
  std::size_t tries = 0;
};

// The table at the end: the puzzles made and the full grids tried, what was
// asked for, the time, the rate and the seed.
std::string make_summary_text(const MakeTally& tally, const MakeTarget& target, bool symmetric,
                              double seconds, std::uint64_t seed);

}  // namespace nuperika
