#pragma once

#include <string>

#include "common/platform.hpp"
#include "reading/puzzle_file.hpp"

namespace nuperika {

// One whole run, from reading the puzzle file to the farewell; returns the exit
// status. The messages name the file by its name, and the report goes beside it.
int run_program(Platform& platform, const std::string& puzzle_path = std::string(qfile));

}  // namespace nuperika
