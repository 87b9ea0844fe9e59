#pragma once

#include <optional>

#include "logic/board/candidate_board.hpp"
#include "logic/board/step.hpp"

namespace nuperika {

// A cell of {x,y} seeing cells of {x,z} and {y,z}: z is gone from every cell
// that sees both of those (4.2).
std::optional<Step> find_xy_wing(const CandidateBoard& board);
// A cell of {x,y,z} seeing cells of {x,z} and {y,z}: z is gone from every cell
// that sees all three (4.4).
std::optional<Step> find_xyz_wing(const CandidateBoard& board);

}  // namespace nuperika
