#pragma once

#include <optional>

#include "logic/board/candidate_board.hpp"
#include "logic/board/step.hpp"

namespace nuperika {

// A digit of a block confined to one row or column of it, which leaves a hidden
// single in the block of one of the cells it takes the digit from (1.7).
std::optional<Step> find_direct_pointing(const CandidateBoard& board);
// A digit of a row or column confined to one block, which leaves a hidden single
// in the row (or column) of one of the cells it takes the digit from (1.9).
std::optional<Step> find_direct_claiming(const CandidateBoard& board);
// A digit of a block confined to one row or column: gone from the rest of the line (2.6).
std::optional<Step> find_pointing(const CandidateBoard& board);
// A digit of a row or column confined to one block: gone from the rest of it (2.8).
std::optional<Step> find_claiming(const CandidateBoard& board);

}  // namespace nuperika
