#pragma once

#include <string>
#include <variant>

#include "common/platform.hpp"
#include "reading/puzzle_file.hpp"

namespace nuperika {

// Why a puzzle file gave no puzzle, in the words of its notices, the file
// named by its name.
struct PuzzleFileStop {
  std::string reason;  // missing, unreadable, or no puzzle in it
  std::string hint;    // what to do instead, when there is something; else empty
};

// The puzzle of the file at `path` as the run reads it, or why there is none.
std::variant<PuzzleRead, PuzzleFileStop> read_puzzle_file(FileSystem& files,
                                                          const std::string& path);

}  // namespace nuperika
