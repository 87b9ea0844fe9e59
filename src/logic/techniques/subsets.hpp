#pragma once

#include <optional>

#include "logic/board/candidate_board.hpp"
#include "logic/board/step.hpp"

namespace nuperika {

// Hidden pairs and triples whose eliminations leave a digit of the same unit
// with one place (2.0, 2.5): the step places it.
std::optional<Step> find_direct_hidden_pair(const CandidateBoard& board);
std::optional<Step> find_direct_hidden_triple(const CandidateBoard& board);

// n cells of a unit holding n digits between them: gone from the unit's other cells.
std::optional<Step> find_naked_pair(const CandidateBoard& board);
std::optional<Step> find_naked_triple(const CandidateBoard& board);
std::optional<Step> find_naked_quad(const CandidateBoard& board);

// n digits of a unit with only n cells between them: those cells lose their other digits.
std::optional<Step> find_hidden_pair(const CandidateBoard& board);
std::optional<Step> find_hidden_triple(const CandidateBoard& board);
std::optional<Step> find_hidden_quad(const CandidateBoard& board);

}  // namespace nuperika
