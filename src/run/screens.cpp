/*
 * Builds the fixed messages of a run as strings, line breaks included, and writes nothing itself.
 * The messages about a missing file or a bad puzzle get their wording elsewhere and are framed by
 * puzzle_file_stop_message, so that they all look alike.
 */
#include "run/screens.hpp"

#include "common/title.hpp"
#include "reading/puzzle_file_notices.hpp"

namespace nuperika {

namespace {

constexpr std::string_view asterisks = "＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊";
}  // namespace

std::string banner_text() {
  std::string text = "\n";
  text += asterisks;
  // The escapes are full-width spaces, written out so that they can be told from plain ones.
  text += "\n\u3000";
  text += edition_title(")");
  text += "\u3000\n                    \u3000 ";
  text += version_words();
  text += "\n";
  text += asterisks;
  text += "\n";
  return text;
}

std::string puzzle_file_stop_message(const PuzzleFileStop& stop) {
  // The closing mark is added here, so the reason and the hint must come without one.
  std::string message = "\n \n ☆" + stop.reason + "！☆\n";
  // A line of its own, that says what to do instead.
  if (!stop.hint.empty()) message += " ☆" + stop.hint + "！☆\n";
  return message;
}

std::string missing_file_message(std::string_view file_name) {
  // With an empty hint the message keeps to the line of the reason.
  return puzzle_file_stop_message({missing_file_text(file_name), ""});
}

std::string puzzle_problem_message(const PuzzleProblem& problem, std::string_view file_name) {
  return puzzle_file_stop_message({puzzle_problem_text(problem, file_name), ""});
}

std::string puzzle_notices_message(const std::vector<std::string>& notices) {
  // Without this, an empty list would still print a line break.
  if (notices.empty()) return "";
  std::string message = "\n";
  for (const std::string& notice : notices) message += " ☆" + notice + "☆\n";
  return message;
}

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
