#pragma once

#include <string>

#include "common/platform.hpp"
#include "reading/puzzle_file.hpp"

namespace nuperika {

// One whole run, from reading the puzzle file to the farewell; returns the exit
// status: 1 when the puzzle file cannot be read or holds no puzzle, or the
// report cannot be written; 0 at every other end, since no answer, a clash of
// givens and the limit are verdicts on the puzzle. The messages name the file
// by its name, and the report goes beside it.
int run_program(Platform& platform, const std::string& puzzle_path = std::string(qfile));

}  // namespace nuperika
