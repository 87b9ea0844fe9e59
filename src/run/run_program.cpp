#include "run/run_program.hpp"

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/exit_status.hpp"
#include "common/farewell.hpp"
#include "common/file_path.hpp"
#include "rating/grid_rating.hpp"
#include "rating/rating.hpp"
#include "rating/rating_text.hpp"
#include "reading/puzzle_file_notices.hpp"
#include "reading/read_puzzle_file.hpp"
#include "report/result_file.hpp"
#include "report/stop_text.hpp"
#include "run/screens.hpp"

namespace nuperika {

namespace {

int stop(Platform& platform, std::string_view message, std::string_view prompt, int status) {
  platform.console.write(message);
  confirm(platform.console, prompt);
  goexit(platform.console, platform.pause);
  return status;
}

}  // namespace

int run_program(Platform& platform, const std::string& puzzle_path) {
  Console& console = platform.console;

  const std::string file_name = file_name_of(puzzle_path);
  std::variant<PuzzleRead, PuzzleFileStop> puzzle = read_puzzle_file(platform.files, puzzle_path);
  if (const auto* refused = std::get_if<PuzzleFileStop>(&puzzle)) {
    return stop(platform, puzzle_file_stop_message(*refused), puzzle_file_prompt,
                exit_unreadable_input);
  }
  const PuzzleRead& read = std::get<PuzzleRead>(puzzle);
  const Grid& input_grid = read.grid;

  console.write(banner_text());
  console.write(name_prompt);
  const std::string qname = console.read_line().value_or("");
  console.write(puzzle_heading);
  console.write(grid_block(input_grid));
  const std::vector<std::string> notices = puzzle_read_notices(read, file_name);
  if (!notices.empty()) console.write(puzzle_notices_message(notices));

  // The measured time takes in the result file's creation, the search and the
  // answer block, and nothing before; the answers are counted after it.
  const double start = platform.clock.now_seconds();
  ResultFile result_file(platform.files, puzzle_path, qname, input_grid, notices);
  if (result_file.is_puzzle_file()) {
    // The run stops here rather than ask again, as at its other stops, and the puzzle stays.
    return stop(platform, report_is_puzzle_file_message(result_file.fname()), puzzle_file_prompt,
                exit_unreadable_input);
  }
  // A file that failed at its creation is reported there, and only there.
  const bool created = result_file.ok();
  if (!created) console.write(result_file_failure_message(result_file.fname()));

  double stime = 0;
  const GridRating rating = rate_grid(input_grid, [&](const GridRating& searched) {
    if (searched.verdict != Verdict::solved) return;
    console.write(answer_heading);
    console.write(grid_block(searched.grid));
    stime = platform.clock.now_seconds() - start;
  });
  // A stop of the search is a verdict on the puzzle, not a failure of the
  // run; a report that is not written is.
  if (rating.verdict != Verdict::solved) {
    // Past the limit, a puzzle of one answer has it from the counter: the
    // search gave up, the puzzle is sound, and its answer is no secret.
    const Grid* answer = known_answer(rating);
    // The report keeps what the console says: on Windows the window closes
    // soon after, and the report is then all the user has.
    const bool reported =
        result_file.stop(stop_reason_text(rating), stop_verdict_text(rating), answer);
    if (!reported && created) console.write(result_file_failure_message(result_file.fname()));
    std::string message = search_stop_message(rating);
    if (answer) message += std::string(answer_heading) + grid_block(*answer);
    return stop(platform, message, search_stop_prompt(rating),
                reported ? exit_success : exit_unreadable_input);
  }

  const Rating shown = rate(rating.difficulty, stime);
  console.write(rating_console_lines(shown));
  if (has_several_answers(rating)) console.write(several_answers_line());
  const bool reported = result_file.finish(rating.grid, shown, has_several_answers(rating));
  if (!reported && created) console.write(result_file_failure_message(result_file.fname()));

  confirm(console, confirm_prompt);
  goexit(console, platform.pause);
  return reported ? exit_success : exit_unreadable_input;
}

}  // namespace nuperika
