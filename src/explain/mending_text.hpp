#pragma once

#include <string>

#include "common/grid.hpp"
#include "solver/mending_removals.hpp"

namespace nuperika {

// How --hint and --explain say which single digit of a board without an
// answer to take away, one line with its line end: the digits that leave one
// answer, "3行4列の7を消すと答えが1つに決まります。"; failing those, the ones
// that leave several, "…を消すと答えが2つ以上になります。"; else that no
// single digit will do. Two are "AとBのどちらかを", three to five "A、B、C
// のどれか1つを"; past five the first five are named and the rest counted,
// "A、B、C、D、Eなど12個の数字のどれか1つを".
std::string mending_text(const Grid& board, const MendingRemovals& removals);

// The removals of the board, found and said.
std::string mending_text(const Grid& board);

}  // namespace nuperika
