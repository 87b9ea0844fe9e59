#include "explain/explain_puzzle.hpp"

#include <variant>

#include "common/exit_status.hpp"
#include "common/file_path.hpp"
#include "common/message_text.hpp"
#include "explain/explanation.hpp"
#include "rating/grid_rating.hpp"
#include "reading/puzzle_file_notices.hpp"
#include "reading/read_puzzle_file.hpp"

namespace nuperika {

std::optional<Grid> read_puzzle_saying_why(Platform& platform, const std::string& puzzle_path) {
  std::variant<PuzzleRead, PuzzleFileStop> puzzle = read_puzzle_file(platform.files, puzzle_path);
  if (const auto* refused = std::get_if<PuzzleFileStop>(&puzzle)) {
    platform.errors.write(message_line(refused->reason));
    if (!refused->hint.empty()) platform.errors.write(message_line(refused->hint));
    return std::nullopt;
  }
  const PuzzleRead& read = std::get<PuzzleRead>(puzzle);
  for (const std::string& notice : puzzle_read_notices(read, file_name_of(puzzle_path))) {
    platform.errors.write(message_line(notice));
  }
  return read.grid;
}

int explain_puzzle(Platform& platform, const std::string& puzzle_path) {
  const std::optional<Grid> puzzle = read_puzzle_saying_why(platform, puzzle_path);
  if (!puzzle) return exit_unreadable_input;
  return platform.console.write(explanation_text(*puzzle, rate_grid(*puzzle)))
             ? exit_success
             : exit_unreadable_input;
}

}  // namespace nuperika
