#pragma once

#include <string>
#include <string_view>

#include "common/grid.hpp"
#include "run/puzzle_file.hpp"
#include "solver/given_conflicts.hpp"

namespace nuperika {

// Every text the run shows, each with its line breaks; prompts end without one.

std::string banner_text();
inline constexpr std::string_view name_prompt = "\u3000\u3000問題名：";
inline constexpr std::string_view puzzle_heading = "\n       ■\u3000\u3000問題\u3000\u3000■\n";
inline constexpr std::string_view answer_heading = "\n \u3000 \u3000 ■\u3000解答\u3000\u3000■\n";
inline constexpr std::string_view confirm_prompt =
    "     \u3000\u3000\u3000\u3000\u3000確認\u3000OK？";

// "[[1, 2, ...],\n [4, 5, ...],\n ... ]]\n"
std::string grid_block(const Grid& grid);

// The stops before the banner: the puzzle file missing, or holding no puzzle.
// Each names the file as given (qfile for the usual run).
std::string missing_file_message(std::string_view file_name);
std::string puzzle_problem_message(const PuzzleProblem& problem, std::string_view file_name);
inline constexpr std::string_view puzzle_file_prompt = "\n                                OK？";

// Shown after the puzzle block: the first field read as empty for being no
// number, and how many more there are.
std::string non_number_field_message(const NonNumberField& field, std::size_t others,
                                     std::string_view file_name);

// The stops of the search: clashing givens, no answer, or the backtrack limit.
std::string given_conflict_message(const GivenConflict& conflict);
inline constexpr std::string_view unsolvable_prompt =
    "\n\n ☆解答不能、問題をチェックしてください！☆";

std::string result_file_failure_message(std::string_view fname);

}  // namespace nuperika
