#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "common/grid.hpp"
#include "make/make_target.hpp"
#include "report/grid_rating.hpp"

namespace nuperika {

// How many full grids one puzzle may dig before the maker gives up on it.
inline constexpr std::size_t tries_per_puzzle = 100000;

// What the maker is asked for, as the command line gives it.
struct MakeRequest {
  MakeTarget target;
  std::size_t count = 1;
  std::uint64_t seed = 0;
  bool seed_named = false;  // else it was drawn, and is shown first
  // Givens symmetric under a half turn: a cell is a given exactly when the
  // cell opposite it through the centre is one.
  bool symmetric = false;
  std::size_t tries_per_puzzle = nuperika::tries_per_puzzle;
};

struct MadePuzzle {
  std::optional<Grid> puzzle;  // nothing when every try failed
  GridRating rating;           // what rate_grid said of it, which the target held
  std::size_t tries = 0;       // full grids dug, the last one included
};

// Puzzle `index` of the request, made from its own random stream: full grids
// drawn one by one, each dug in a random order of cells (of pairs, when
// symmetric) until a whole pass takes nothing away, until one ends as a
// puzzle with one answer, rated within the target by rate_grid, from which no
// given (pair) can be taken away without losing the one answer or leaving the
// target. Gives up after the request's tries_per_puzzle grids, or when
// `abandon` is set. Each grid drawn is counted in `tried` too, when given, as
// it is drawn, so that another thread can show work going on before a puzzle
// is done.
MadePuzzle make_puzzle(const MakeRequest& request, std::uint64_t index,
                       const std::atomic<bool>* abandon = nullptr,
                       std::atomic<std::size_t>* tried = nullptr);

}  // namespace nuperika
