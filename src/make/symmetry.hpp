#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuperika {

// How the givens of a made puzzle lie: a given's images under the kind's
// symmetries of the square are givens too.
enum class Symmetry {
  none,
  half_turn,     // 180: 点対称
  quarter_turn,  // 90: 回転
  mirror,        // 左右対称: left and right
  flip,          // 上下対称: top and bottom
  diagonal,      // 対角: across the diagonal from the top left
  antidiagonal,  // 逆対角: across the diagonal from the top right
  mirror_flip,   // 上下左右: both mirrors
  diagonals,     // 両対角: both diagonals
  all,           // 全対称: all eight
};

// The kinds with their two words, as --symmetric takes them.
struct SymmetryWords {
  Symmetry kind;
  std::string_view word;      // "180"
  std::string_view japanese;  // "点対称"
  std::string_view meaning;   // how the givens lie, as the usage says it
};
extern const std::array<SymmetryWords, 9> symmetry_words;

// The kind that either word names; nothing for any other text.
std::optional<Symmetry> symmetry_named(std::string_view text);
// The Japanese word, as the summary shows it; "" for none.
std::string_view symmetry_japanese(Symmetry kind);
// The other word, "180", as a command that makes the puzzles again names it; "" for none.
std::string_view symmetry_word(Symmetry kind);

// Cells numbered 0..80 in reading order that go together: a cell and its
// images, each once. At most eight.
struct Orbit {
  std::array<std::uint8_t, 8> cells{};
  std::uint8_t size = 0;
};

// Every orbit of the kind, each after the ones whose smallest cell is smaller,
// the smallest cell first in each: without a kind, the 81 cells alone; under
// the half turn, a cell with the one opposite it through the centre.
std::vector<Orbit> orbits_of(Symmetry kind);

// The numbers of givens that whole orbits of the kind can make, from 0 to 81.
std::vector<int> given_counts_of(Symmetry kind);

}  // namespace nuperika
