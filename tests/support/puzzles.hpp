#pragma once

// Puzzles the tests share, in the compact form of digits and '.'.

#include <optional>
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

// One answer each, one of each level, and one past the search's limit; the
// search takes back 238, 5839 and 12254 placements on the first three.
inline constexpr std::string_view intermediate_puzzle =
    ".237....68...6.59.9.....7......4.97.3.7.96..2.........5..47.........2....8.......";
inline constexpr std::string_view advanced_puzzle =
    ".32.....58..3.....9.428...1...4...39...6...5.....1.....2...67.8.....4....95....6.";
inline constexpr std::string_view expert_puzzle =
    ".....7.95.....1...86..2.....2..73..85......6...3..49..3.5...41724................";
inline constexpr std::string_view beyond_limit_puzzle =
    "52...6.........7.13...........4..8..6......5...........418.........3..2...87.....";

// Few givens and many answers: a plain count by the fewest candidates once
// took 100 ms to find two of them here.
inline constexpr std::string_view sparse_puzzle =
    ".....6....59.....82....8....45........3........6..3.54...325..6..................";

Grid grid_from(std::string_view compact);

// The answer with the first rectangle of two digits over two blocks emptied
// (two rows of one band, two columns of two stacks): a grid of two answers
// that no technique finishes. Nothing when the answer has no such rectangle.
std::optional<Grid> with_a_rectangle_emptied(Grid answer);

}  // namespace nuperika::testing
