#pragma once

#include <vector>

#include "common/grid.hpp"

namespace nuperika {

// The digits of a board without an answer that, each taken away alone, leave
// it answers: those that leave exactly one, and those that leave two or more,
// each list in reading order. A board keeps no mark of which digits were
// given and which a person wrote, so every digit 1..9 counts. Where digits
// clash, only a digit that stands in every clash can end them all, so only
// those are tried.
struct MendingRemovals {
  std::vector<CellPosition> to_one_answer;
  std::vector<CellPosition> to_several_answers;
  friend bool operator==(const MendingRemovals&, const MendingRemovals&) = default;
};

MendingRemovals find_mending_removals(const Grid& board);

}  // namespace nuperika
