#pragma once

#include <optional>

#include "logic/board/candidate_board.hpp"
#include "logic/board/step.hpp"

namespace nuperika::testing {

// The chains as first written: one breadth-first walk for each starting
// assumption, each walk to the depth where it can no longer beat the best. Slow,
// and only there to check the fast search, which must choose the same step.
std::optional<Step> reference_find_chain_step(const CandidateBoard& board);

}  // namespace nuperika::testing
