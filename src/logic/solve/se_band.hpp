#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "logic/solve/logic_solver.hpp"

namespace nuperika {

// The bands of ER that summaries and books count puzzles by, easiest first;
// `unknown` for a puzzle the techniques cannot finish.
enum class SeBand : std::uint8_t { singles, basic, middle, hard, chains, unknown };

inline constexpr std::array<SeBand, 6> all_se_bands{
    SeBand::singles, SeBand::basic, SeBand::middle, SeBand::hard, SeBand::chains, SeBand::unknown};

// What a solve by technique says of a puzzle, small enough to keep for each
// puzzle of a book: whether the techniques finished it, and then its ER, the
// technique that gives it and its EP.
struct SeRating {
  bool known = false;
  int er_tenths = 0;
  Technique technique = Technique::full_house;
  int ep_tenths = 0;

  friend bool operator==(const SeRating&, const SeRating&) = default;
};

SeRating se_rating_of(const LogicSolve& solve);

SeBand se_band_of(const SeRating& rating);

// "SE 2.5以下", "SE 2.6〜3.9", ..., "SE 不明".
std::string_view se_band_name(SeBand band);

}  // namespace nuperika
