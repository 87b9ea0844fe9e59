#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "common/grid.hpp"
#include "make/make_target.hpp"
#include "make/se_aim.hpp"
#include "make/symmetry.hpp"
#include "rating/grid_rating.hpp"

namespace nuperika {

// How many full grids one puzzle may dig before the maker gives up on it.
inline constexpr std::size_t tries_per_puzzle = 100000;

// No puzzle with one answer has fewer givens.
inline constexpr int fewest_givens = 17;

// How many givens each puzzle has, both ends included.
struct GivensBand {
  int least = fewest_givens;
  int most = grid_size * grid_size;
  friend bool operator==(const GivensBand&, const GivensBand&) = default;
};

// What the maker is asked for, as the command line gives it.
struct MakeRequest {
  MakeTarget target;
  std::size_t count = 1;
  std::uint64_t seed = 0;
  bool seed_named = false;  // else it was drawn, and is shown first
  Symmetry symmetry = Symmetry::none;
  std::optional<GivensBand> givens;  // nothing: as few as the target allows
  std::size_t tries_per_puzzle = nuperika::tries_per_puzzle;
  SeAim se;  // what the rating by technique must say, if anything
  friend bool operator==(const MakeRequest&, const MakeRequest&) = default;
};

// "上級", "SE 4.0-5.9", "上級・Xウィング": what the request aims at, as the
// summary, the messages and a book's default title name it.
std::string aim_text(const MakeRequest& request);

struct MadePuzzle {
  std::optional<Grid> puzzle;  // nothing when every try failed
  GridRating rating;           // what rate_grid said of it, which the target held
  std::size_t tries = 0;       // full grids dug, the last one included
  std::optional<SeRating> se;  // the rating by technique, when the request aims at one
};

// Puzzle `index` of the request, made from its own random stream: full grids
// drawn one by one, each dug in a random order of the symmetry's orbits (see
// dig), until one ends as a puzzle with one answer and as many givens as
// asked, rated within the target by rate_grid, from which no orbit of givens
// can be taken away without losing the one answer or leaving the target, or
// going below the givens asked; with an aim of the rating by technique, one
// that solve_by_logic rates within it. Gives up after the request's tries_per_puzzle grids, or when
// `abandon` is set. Each grid drawn is counted in `tried` too, when given, as
// it is drawn, so that another thread can show work going on before a puzzle
// is done.
MadePuzzle make_puzzle(const MakeRequest& request, std::uint64_t index,
                       const std::atomic<bool>* abandon = nullptr,
                       std::atomic<std::size_t>* tried = nullptr);

}  // namespace nuperika
