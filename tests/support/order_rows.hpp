#pragma once

// The solver's order row by row, for the tests that check each step is of the
// lowest row that applies on its board.

#include <optional>

#include "logic/board/candidate_board.hpp"
#include "logic/board/step.hpp"
#include "logic/board/technique.hpp"

namespace nuperika::testing {

// The step the finder of the technique's group finds on the board, if any:
// for one of the static chains, the lowest among them all.
std::optional<Step> find_by(Technique technique, const CandidateBoard& board);

// Whether the two techniques are of one group of the order, found together.
bool in_one_group(Technique a, Technique b);

}  // namespace nuperika::testing
