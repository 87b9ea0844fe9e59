#pragma once

#include <string>
#include <string_view>

#include "common/grid.hpp"
#include "rating/grid_rating.hpp"

namespace nuperika {

// The blocks of the run's console that the front ends which explain a puzzle
// show as the run does: the puzzle and its answer, and the stops of the search.

inline constexpr std::string_view puzzle_heading = "\n       ■\u3000\u3000問題\u3000\u3000■\n";
inline constexpr std::string_view answer_heading = "\n \u3000 \u3000 ■\u3000解答\u3000\u3000■\n";

// "[[1, 2, ...],\n [4, 5, ...],\n ... ]]\n"
std::string grid_block(const Grid& grid);

// The stops of the search (clashing givens, no answer, the backtrack limit):
// why, shown before the prompt that says what to make of it.
std::string search_stop_message(const GridRating& rating);
std::string search_stop_prompt(const GridRating& rating);

// After the rating of a solved puzzle that has more than the answer shown.
std::string several_answers_line();

}  // namespace nuperika
