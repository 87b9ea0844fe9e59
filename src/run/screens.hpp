#pragma once

#include <string>
#include <string_view>

#include "common/grid.hpp"
#include "reading/puzzle_file.hpp"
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

// Why a search ended without an answer, shown before its prompt. At the limit
// the answers, counted up to 2, tell a broken puzzle from a sound hard one.
std::string no_answer_message();
std::string limit_stop_message(int answers);
// The prompt of a limit stop whose puzzle has exactly one answer: nothing in it
// needs checking.
inline constexpr std::string_view beyond_expert_prompt =
    "\n\n ☆解答不能、マニアを超える難問です！☆";

// After the rating of a solved puzzle that has more than the answer shown.
std::string several_answers_line();

std::string result_file_failure_message(std::string_view fname);

// Several files dropped on the program at once, or named without --rate.
std::string several_puzzle_files_message(std::size_t count);

}  // namespace nuperika
