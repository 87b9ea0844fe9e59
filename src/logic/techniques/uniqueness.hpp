#pragma once

#include <optional>

#include "logic/board/candidate_board.hpp"
#include "logic/board/step.hpp"

namespace nuperika {

// A unique rectangle (types 1 to 4) or unique loop: cells holding the same two
// digits in a loop that, filled with them alone, could take them either way
// round, which a puzzle of one answer cannot; what keeps the loop from that
// gives the eliminations. 4.5 for the rectangle, 4.6, 4.7 and 5.0 for loops of
// 6, 8 and 10 or more cells; type 3 adds 0.1 for each cell of its naked set
// beyond a pair. The one of lowest value, then of fewest cells.
std::optional<Step> find_unique_rectangle(const CandidateBoard& board);

}  // namespace nuperika
