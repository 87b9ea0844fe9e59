#pragma once

#include <optional>

#include "logic/board/candidate_board.hpp"
#include "logic/board/step.hpp"

namespace nuperika {

// The forcing chains beyond the static ones, each a row of the order. Among a
// row's instances the one of lowest value, then of fewest candidates (its
// branches' candidates counted together); nothing when none applies.

// A candidate whose truth, followed through its digit alone, leaves the digit
// no place: it is false (7.5).
std::optional<Step> find_nishio_step(const CandidateBoard& board);
// Every candidate of a cell, or every place of a digit in a unit, leads over
// the board's own links to the same conclusion (8.0).
std::optional<Step> find_multiple_forcing_step(const CandidateBoard& board);
// As the multiple chains, and a candidate whose truth or falsity leads to a
// contradiction, or whose truth and falsity lead to the same conclusion, each
// implication using what the earlier ones took away (8.5).
std::optional<Step> find_dynamic_forcing_step(const CandidateBoard& board);
// The same with the intersections and subsets inside the chains (9.0).
std::optional<Step> find_dynamic_plus_step(const CandidateBoard& board);
// The dynamic chains with, inside each branch, when the rest runs out, what
// the static forcing chains (level 2), the static multiple ones (level 3) or
// the dynamic ones (level 4) conclude on what the branch has left (9.5, 10.0,
// 10.5); the candidates of those inner chains count towards the length.
std::optional<Step> find_nested_forcing_step_2(const CandidateBoard& board);
std::optional<Step> find_nested_forcing_step_3(const CandidateBoard& board);
std::optional<Step> find_nested_forcing_step_4(const CandidateBoard& board);

}  // namespace nuperika
