#include "run/screens.hpp"

#include "common/title.hpp"
#include "reading/puzzle_file_notices.hpp"
#include "report/stop_text.hpp"

namespace nuperika {

namespace {

constexpr std::string_view asterisks = "＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊";
}  // namespace

std::string banner_text() {
  std::string text = "\n";
  text += asterisks;
  text += "\n\u3000";
  text += edition_title(")");
  text += "\u3000\n                    \u3000 ";
  text += version_words();
  text += "\n";
  text += asterisks;
  text += "\n";
  return text;
}

std::string grid_block(const Grid& grid) {
  std::string text = "[";
  for (std::size_t y = 0; y < grid.size(); ++y) {
    if (y > 0) text += ",\n ";
    text += row_text(grid[y]);
  }
  text += "]\n";
  return text;
}

std::string puzzle_file_stop_message(const PuzzleFileStop& stop) {
  std::string message = "\n \n ☆" + stop.reason + "！☆\n";
  // A line of its own, that says what to do instead.
  if (!stop.hint.empty()) message += " ☆" + stop.hint + "！☆\n";
  return message;
}

std::string missing_file_message(std::string_view file_name) {
  return puzzle_file_stop_message({missing_file_text(file_name), ""});
}

std::string puzzle_problem_message(const PuzzleProblem& problem, std::string_view file_name) {
  return puzzle_file_stop_message({puzzle_problem_text(problem, file_name), ""});
}

std::string non_number_field_message(const NonNumberField& field, std::size_t others,
                                     std::string_view file_name) {
  return "\n ☆" + non_number_field_text(field, others, file_name) + "☆\n";
}

std::string search_stop_message(const GridRating& rating) {
  return "\n ☆" + stop_reason_text(rating) + "☆\n";
}

std::string search_stop_prompt(const GridRating& rating) {
  return "\n\n ☆" + std::string(stop_verdict_text(rating)) + "☆";
}

std::string several_answers_line() { return "\u3000☆" + std::string(several_answers_text) + "☆\n"; }

std::string several_puzzle_files_message(std::size_t count) {
  return "\n \n ☆問題のファイルは1つずつにしてください（" + std::to_string(count) +
         "個あります）！☆\n";
}

std::string result_file_failure_message(std::string_view fname) {
  return "\n ☆" + std::string(fname) + "に書き込めませんでした！☆\n";
}

std::string report_is_puzzle_file_message(std::string_view fname) {
  return "\n ☆" + std::string(fname) +
         "は問題のファイルそのものです。報告を書くと問題が消えるので、"
         "別の問題名でやり直してください！☆\n";
}

}  // namespace nuperika
