#pragma once

// Puzzles the tests share, in the compact form of digits and '.'.

#include <string>
#include <string_view>

#include "common/grid.hpp"

namespace nuperika::testing {

// 46 empty cells; the search takes back 32 placements.
inline constexpr std::string_view typical_puzzle =
    "123400080"
    "050000100"
    "080003456"
    "234567090"
    "560001004"
    "800000000"
    "000670000"
    "078902340"
    "900305000";

inline constexpr std::string_view typical_answer =
    "123456789"
    "456789123"
    "789123456"
    "234567891"
    "567891234"
    "891234567"
    "345678912"
    "678912345"
    "912345678";

// Few givens and many answers: a plain count by the fewest candidates once
// took 100 ms to find two of them here.
inline constexpr std::string_view sparse_puzzle =
    ".....6....59.....82....8....45........3........6..3.54...325..6..................";

Grid grid_from(std::string_view compact);

}  // namespace nuperika::testing
