/*
 * Reads one puzzle file and gives either the puzzle or finished words for why there is none. The
 * text passes from the file system to parse_puzzle, and a failure at either step ends in a
 * PuzzleFileStop. Only a failure of the parse can bring a hint.
 */
#include "reading/read_puzzle_file.hpp"

#include "common/file_path.hpp"
#include "reading/puzzle_file_notices.hpp"

namespace nuperika {

std::variant<PuzzleRead, PuzzleFileStop> read_puzzle_file(FileSystem& files,
                                                          const std::string& path) {
  // The reasons show this short name, while the hint gets the path, since it spells out a command
  // to type.
  const std::string name = file_name_of(path);
  TextFileContent content = files.read_text_file(path, puzzle_file_max_bytes);
  switch (content.status) {
    case TextFileContent::Status::read:
      break;
    case TextFileContent::Status::cannot_open:
      return PuzzleFileStop{missing_file_text(name), ""};
    case TextFileContent::Status::too_large:
      return PuzzleFileStop{puzzle_problem_text({PuzzleProblem::Kind::too_large}, name), ""};
    case TextFileContent::Status::undecodable:
      // The platform's decoder names no line.
      return PuzzleFileStop{puzzle_problem_text({PuzzleProblem::Kind::undecodable}, name), ""};
  }
  std::variant<PuzzleRead, PuzzleProblem> parsed = parse_puzzle(content.text);
  if (const auto* problem = std::get_if<PuzzleProblem>(&parsed)) {
    return PuzzleFileStop{puzzle_problem_text(*problem, name),
                          collection_hint_text(*problem, path)};
  }
  return std::get<PuzzleRead>(std::move(parsed));
}

}  // namespace nuperika
