#pragma once

#include <optional>

#include "logic/board/candidate_board.hpp"
#include "logic/board/step.hpp"

namespace nuperika {

// The bivalue universal grave: were every cell left of two candidates with each
// digit twice in each unit, the puzzle would have two answers. Type 1: one
// cell holds more, and its digit that is there three times in a unit is the
// one it takes (5.6).
std::optional<Step> find_bug_type_1(const CandidateBoard& board);
// Types 2, 3 and 4 (5.7; type 3 adds 0.1 for each cell of its naked set beyond one):
// the cells holding more share a digit, or make a naked set with cells of a
// unit they share, or share a digit confined in that unit to them.
std::optional<Step> find_bug(const CandidateBoard& board);

}  // namespace nuperika
