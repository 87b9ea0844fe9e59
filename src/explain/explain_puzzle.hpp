#pragma once

#include <optional>
#include <string>

#include "common/grid.hpp"
#include "common/platform.hpp"
#include "reading/puzzle_file.hpp"

namespace nuperika {

// --explain: reads the puzzle file as the run does and writes every step of
// solving it by technique, the SE rating and the answer on the console; no
// banner, name, prompt or pause. The file's notices, and why it gives no
// puzzle, go to standard error. Returns 1 when the file cannot be read or
// holds no puzzle, else 0: a puzzle without one answer is a verdict.
int explain_puzzle(Platform& platform, const std::string& puzzle_path = std::string(qfile));

// The grid of the puzzle file as the run reads it, its notices written on
// standard error; nothing, and the reason written there, when the file gives
// no puzzle.
std::optional<Grid> read_puzzle_saying_why(Platform& platform, const std::string& puzzle_path);

}  // namespace nuperika
