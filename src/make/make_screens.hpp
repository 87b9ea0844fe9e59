#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "logic/solve/se_band.hpp"
#include "make/puzzle_maker.hpp"

namespace nuperika {

// Everything the maker writes on standard error, each text with its line end,
// "nuperika: " before each message.

// The seed chosen for a run that named none, so that the run can be made again.
std::string chosen_seed_message(std::uint64_t seed);

// Puzzle `index` (from 0) found none of the target in `tries` full grids.
std::string target_not_found_message(std::uint64_t index, std::size_t tries,
                                     const MakeRequest& request);

struct MakeTally {
  std::size_t made = 0;
  std::size_t tries = 0;
  int fewest_givens = 0;  // of the puzzles made, when there are any
  int most_givens = 0;
  // The ER of the puzzles made, when the request aims at the rating by technique.
  int least_er_tenths = 0;
  int most_er_tenths = 0;
  std::array<std::size_t, all_se_bands.size()> by_se_band{};
  void add(const MakeTally& other);
  // One puzzle made.
  void add(const MadePuzzle& puzzle);
};

// The table at the end: what was asked for, the puzzles made and the full
// grids tried, the time, the rate and the seed; with a number of givens
// asked, that band and the fewest and most givens made; with an aim of the
// rating by technique, the smallest and largest ER made and the count by band.
std::string make_summary_text(const MakeTally& tally, const MakeRequest& request, double seconds);

}  // namespace nuperika
