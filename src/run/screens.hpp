#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/grid.hpp"
#include "rating/grid_rating.hpp"
#include "reading/puzzle_file.hpp"
#include "reading/read_puzzle_file.hpp"
#include "report/console_blocks.hpp"

namespace nuperika {

// Every text the run shows, each with its line breaks; prompts end without
// one. The puzzle, the answer and the stops of the search are console_blocks'.

std::string banner_text();
inline constexpr std::string_view name_prompt = "\u3000\u3000問題名：";
inline constexpr std::string_view confirm_prompt =
    "     \u3000\u3000\u3000\u3000\u3000確認\u3000OK？";

// The stops before the banner: the puzzle file missing, or holding no puzzle,
// with the line after it that says what to do instead, if any. The files are
// named as given (qfile for the usual run).
std::string puzzle_file_stop_message(const PuzzleFileStop& stop);
std::string missing_file_message(std::string_view file_name);
std::string puzzle_problem_message(const PuzzleProblem& problem, std::string_view file_name);
inline constexpr std::string_view puzzle_file_prompt = "\n                                OK？";

// Shown after the puzzle block: the notes of the puzzle read (puzzle_read_notices),
// after an empty line and each on a line of its own; nothing when there are none.
std::string puzzle_notices_message(const std::vector<std::string>& notices);

std::string result_file_failure_message(std::string_view fname);
// The report's name leads to the puzzle file itself, which the report would replace.
std::string report_is_puzzle_file_message(std::string_view fname);

// Several files dropped on the program at once, or named without --rate.
std::string several_puzzle_files_message(std::size_t count);

}  // namespace nuperika
