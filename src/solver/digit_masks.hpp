#pragma once

#include <array>
#include <cstdint>

namespace nuperika {

// Sets of digits as bit masks, bit v standing for digit v, 1..9; the solver's
// units and candidates are all kept this way.
inline constexpr unsigned all_digits = 0x3FEu;

// The number of bits in a mask of digits, or in one of bits 0..8 (the answer
// counter's places in a unit). std::popcount is a library call on the plain
// x86-64 the program is built for.
inline constexpr std::array<std::uint8_t, all_digits + 2> digit_count = [] {
  std::array<std::uint8_t, all_digits + 2> counts{};
  for (unsigned mask = 0; mask < counts.size(); ++mask) {
    int bits = 0;
    for (unsigned rest = mask; rest != 0; rest &= rest - 1) ++bits;
    counts[mask] = static_cast<std::uint8_t>(bits);
  }
  return counts;
}();

}  // namespace nuperika
