#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "reading/puzzle_file.hpp"

namespace nuperika {

// What the readers of one puzzle file say of it, in words alone: the run
// frames them on its console, a front end that writes to standard error as
// its messages. Each names the file as given (qfile for the usual run).

// The file is not there.
std::string missing_file_text(std::string_view file_name);

// Why the file holds no puzzle, "Solq.txtの11行目：問題は9行までです".
std::string puzzle_problem_text(const PuzzleProblem& problem, std::string_view file_name);

// After the stop of a puzzle file with rows of 81 cells, which a collection
// has: the words that name the rater for it, with the path as typed. Empty
// for any other stop.
std::string collection_hint_text(const PuzzleProblem& problem, std::string_view path);

// The first field read as empty for being no number, and how many more there are.
std::string non_number_field_text(const NonNumberField& field, std::size_t others,
                                  std::string_view file_name);

// The first row whose ideographic spaces were read as empty cells, and how
// many more there are: "Solq.txtの1行目の全角スペースを空きのマスにしました！".
std::string ideographic_blanks_text(const std::vector<std::size_t>& lines,
                                    std::string_view file_name);

// Every note of a puzzle read, in the order the run shows them; none for a
// file read as it stands.
std::vector<std::string> puzzle_read_notices(const PuzzleRead& read, std::string_view file_name);

}  // namespace nuperika
