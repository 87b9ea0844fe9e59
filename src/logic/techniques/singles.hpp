#pragma once

#include <optional>

#include "logic/board/candidate_board.hpp"
#include "logic/board/step.hpp"

namespace nuperika {

// The last empty cell of a block, row or column (1.0).
std::optional<Step> find_full_house(const CandidateBoard& board);
// A digit with one place left in a block (1.2).
std::optional<Step> find_hidden_single_block(const CandidateBoard& board);
// A digit with one place left in a row or column (1.5).
std::optional<Step> find_hidden_single_line(const CandidateBoard& board);
// A cell with one candidate left (2.3).
std::optional<Step> find_naked_single(const CandidateBoard& board);

}  // namespace nuperika
