#include "run/screens.hpp"

#include "common/title.hpp"
#include "solver/search.hpp"

namespace nuperika {

namespace {

constexpr std::string_view asterisks = "＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊";
constexpr std::size_t bytes_per_megabyte = std::size_t{1024} * 1024;

std::string number(std::size_t n) { return std::to_string(n); }

std::string cell_name(CellPosition cell) {
  return number(static_cast<std::size_t>(cell.y) + 1) + "行" +
         number(static_cast<std::size_t>(cell.x) + 1) + "列";
}

std::string puzzle_problem_text(const PuzzleProblem& problem, std::string_view file_name) {
  using Kind = PuzzleProblem::Kind;
  const std::string file(file_name);
  const std::string at_line = file + "の" + number(problem.line) + "行目";
  switch (problem.kind) {
    case Kind::undecodable:
      return problem.line == 0 ? file + "に読めない文字があります"
                               : at_line + "に読めない文字があります";
    case Kind::too_large:
      return file + "が大きすぎます（" + number(puzzle_file_max_bytes / bytes_per_megabyte) +
             "MBまで）";
    case Kind::unclosed_quote:
      return at_line + "の\"が閉じていません";
    case Kind::too_many_rows:
      return at_line + "：問題は9行までです";
    case Kind::too_few_rows:
      return file + "の問題が" + number(problem.count) + "行しかありません、9行にしてください";
    case Kind::wrong_field_count:
      return at_line + "：数が" + number(problem.count) + "個あります、9個にしてください";
    case Kind::value_out_of_range:
      return at_line + "の" + number(problem.field) + "番目：数は0から9にしてください";
    case Kind::wrong_cell_count:
      return at_line + "：マスが" + number(problem.count) + "個あります、" +
             number(problem.wanted) + "個にしてください";
    case Kind::bad_character:
      return at_line + "の" + number(problem.field) + "文字目「" + problem.character +
             "」：マスは数字か.にしてください";
  }
  return file + "を読めません";
}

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

std::string missing_file_message(std::string_view file_name) {
  return "\n \n ☆" + std::string(file_name) + "ファイルがありませんので作成してください！☆\n";
}

std::string puzzle_problem_message(const PuzzleProblem& problem, std::string_view file_name) {
  return "\n \n ☆" + puzzle_problem_text(problem, file_name) + "！☆\n";
}

std::string non_number_field_message(const NonNumberField& field, std::size_t others,
                                     std::string_view file_name) {
  std::string text = "\n ☆" + std::string(file_name) + "の" + number(field.line) + "行目の" +
                     number(field.place) + "番目「" + field.shown + "」";
  if (others > 0) text += "ほか" + number(others) + "個";
  return text + "は数ではないので空きにしました！☆\n";
}

std::string given_conflict_message(const GivenConflict& conflict) {
  return "\n ☆" + cell_name(conflict.first) + "と" + cell_name(conflict.second) + "に同じ数字" +
         std::to_string(conflict.digit) + "があります！☆\n";
}

namespace {

constexpr std::string_view no_answer_text = "この問題には答えがありません！";
constexpr std::string_view several_answers_text = "答えが2つ以上ある問題です！";
constexpr std::string_view one_answer_text = "答えが1つに決まる正しい問題です！";

std::string reason_line(std::string_view text) { return "\n ☆" + std::string(text) + "☆\n"; }

}  // namespace

std::string no_answer_message() { return reason_line(no_answer_text); }

std::string limit_stop_message(int answers) {
  const std::string_view verdict = answers == 0   ? no_answer_text
                                   : answers == 1 ? one_answer_text
                                                  : several_answers_text;
  return reason_line("試行が" + std::to_string(backtrack_limit) + "回を超えたので打ち切りました：" +
                     std::string(verdict));
}

std::string several_answers_line() {
  return "\u3000☆別解あり：" + std::string(several_answers_text) + "☆\n";
}

std::string several_puzzle_files_message(std::size_t count) {
  return "\n \n ☆問題のファイルは1つずつにしてください（" + std::to_string(count) +
         "個あります）！☆\n";
}

std::string result_file_failure_message(std::string_view fname) {
  return "\n ☆" + std::string(fname) + "に書き込めませんでした！☆\n";
}

}  // namespace nuperika
