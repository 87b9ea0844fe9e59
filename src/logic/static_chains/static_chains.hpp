#pragma once

#include <optional>

#include "logic/board/candidate_board.hpp"
#include "logic/board/step.hpp"

namespace nuperika {

// The chains and cycles, tried as one row of the order: among every instance
// of every chain technique on the board, the one of lowest value, then the
// one of fewest candidates. Nothing when none applies.
std::optional<Step> find_chain_step(const CandidateBoard& board);

}  // namespace nuperika
