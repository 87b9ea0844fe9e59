#pragma once

#include <optional>

#include "logic/board/candidate_board.hpp"
#include "logic/board/step.hpp"

namespace nuperika {

// n rows (or columns) where a digit's places lie in the same n columns (or
// rows): the digit is gone from the rest of those. X-wing n = 2 (3.2),
// swordfish 3 (3.8), jellyfish 4 (5.2).
std::optional<Step> find_x_wing(const CandidateBoard& board);
std::optional<Step> find_swordfish(const CandidateBoard& board);
std::optional<Step> find_jellyfish(const CandidateBoard& board);

}  // namespace nuperika
