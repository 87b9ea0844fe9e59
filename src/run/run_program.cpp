#include "run/run_program.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "common/farewell.hpp"
#include "report/rating.hpp"
#include "report/rating_text.hpp"
#include "report/result_file.hpp"
#include "run/puzzle_file.hpp"
#include "run/screens.hpp"
#include "solver/given_conflicts.hpp"
#include "solver/search.hpp"

namespace nuperika {

namespace {

int stop(Platform& platform, std::string_view message, std::string_view prompt) {
  platform.console.write(message);
  confirm(platform.console, prompt);
  goexit(platform.console, platform.pause);
  return exit_status;
}

// The puzzle of Solq.txt, or the message of the stop that ends the run.
std::variant<PuzzleRead, std::string> read_puzzle(FileSystem& files) {
  TextFileContent content = files.read_text_file(std::string(qfile), puzzle_file_max_bytes);
  switch (content.status) {
    case TextFileContent::Status::read:
      break;
    case TextFileContent::Status::cannot_open:
      return missing_file_message(qfile);
    case TextFileContent::Status::too_large:
      return puzzle_problem_message({PuzzleProblem::Kind::too_large}, qfile);
    case TextFileContent::Status::undecodable:
      // The platform's decoder names no line.
      return puzzle_problem_message({PuzzleProblem::Kind::undecodable}, qfile);
  }
  std::variant<PuzzleRead, PuzzleProblem> parsed = parse_puzzle(content.text);
  if (const auto* problem = std::get_if<PuzzleProblem>(&parsed)) {
    return puzzle_problem_message(*problem, qfile);
  }
  return std::get<PuzzleRead>(std::move(parsed));
}

}  // namespace

int run_program(Platform& platform) {
  Console& console = platform.console;

  std::variant<PuzzleRead, std::string> puzzle = read_puzzle(platform.files);
  if (const auto* message = std::get_if<std::string>(&puzzle)) {
    return stop(platform, *message, puzzle_file_prompt);
  }
  const PuzzleRead& read = std::get<PuzzleRead>(puzzle);
  Grid input_grid = read.grid;

  console.write(banner_text());
  console.write(name_prompt);
  const std::string qname = console.read_line().value_or("");
  console.write(puzzle_heading);
  console.write(grid_block(input_grid));
  if (read.first_non_number) {
    console.write(non_number_field_message(*read.first_non_number, read.other_non_numbers, qfile));
  }

  // The measured time takes in the result file's creation, the search and the
  // answer block, and nothing before.
  const double start = platform.clock.now_seconds();
  ResultFile result_file(platform.files, qname, input_grid);
  if (!result_file.ok()) console.write(result_file_failure_message(result_file.fname()));

  // Clashing givens would make the search fill around a puzzle that has no answer.
  if (const std::optional<GivenConflict> conflict = find_given_conflict(input_grid)) {
    return stop(platform, given_conflict_message(*conflict), unsolvable_prompt);
  }
  std::int64_t backtracks = 0;
  if (solve_sudoku(input_grid, backtracks) != SearchStatus::solved) {
    return stop(platform, "", unsolvable_prompt);
  }

  console.write(answer_heading);
  console.write(grid_block(input_grid));
  const double stime = platform.clock.now_seconds() - start;

  const Rating rating = rate(backtracks, stime);
  console.write(rating_console_lines(rating));
  // A file that failed at its creation has been reported already.
  const bool was_ok = result_file.ok();
  if (!result_file.finish(input_grid, rating) && was_ok) {
    console.write(result_file_failure_message(result_file.fname()));
  }

  confirm(console, confirm_prompt);
  goexit(console, platform.pause);
  return exit_status;
}

}  // namespace nuperika
