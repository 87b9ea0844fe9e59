#pragma once

#include <optional>

#include "logic/board/candidate_board.hpp"
#include "logic/board/step.hpp"

namespace nuperika {

// Cells that see each other taken together: a way of filling them is excluded
// when two that see each other take the same digit, or when it leaves a cell
// that sees them without a candidate. A candidate in no way left is gone.
// Two cells of a unit (6.2); three cells, each seeing another (7.5).
std::optional<Step> find_aligned_pair_exclusion(const CandidateBoard& board);
std::optional<Step> find_aligned_triple_exclusion(const CandidateBoard& board);

}  // namespace nuperika
