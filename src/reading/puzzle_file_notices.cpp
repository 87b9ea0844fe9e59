/*
 * Turns the outcome of reading a puzzle file into Japanese sentences: why the read stopped, a hint
 * for files that look like collections, and notes on cells taken as empty. The texts are put
 * together from the places and counts that the problem or the read already carries, so nothing
 * here looks at the file again. After a successful read, puzzle_read_notices picks the notes that
 * apply and has the two note functions word them.
 */
#include "reading/puzzle_file_notices.hpp"

#include "common/file_path.hpp"

namespace nuperika {

namespace {

// Turns the byte limit into the figure of the message: 1048576 / 1048576 gives "1MB". The division
// drops a remainder, so the limit has to stay a whole multiple for the message to be exact.
constexpr std::size_t bytes_per_megabyte = std::size_t{1024} * 1024;

std::string number(std::size_t n) { return std::to_string(n); }

}  // namespace

std::string missing_file_text(std::string_view file_name) {
  return std::string(file_name) + "ファイルがありませんので作成してください";
}

// Each case reads just the members that its kind fills; the others hold 0 or an empty string. The
// switch has no default, which lets a compiler warn about a kind without a text, and the return
// after it serves a value outside the enum.
std::string puzzle_problem_text(const PuzzleProblem& problem, std::string_view file_name) {
  using Kind = PuzzleProblem::Kind;
  const std::string file(file_name);
  const std::string at_line = file + "の" + number(problem.line) + "行目";
  switch (problem.kind) {
    case Kind::undecodable:
      // A line is named only where bytes reach the reader undecoded, that is
      // where files are read as UTF-8 alone: saving as UTF-8 is then the way out.
      return problem.line == 0 ? file + "に読めない文字があります"
                               : at_line + "に読めない文字があります（UTF-8で保存してください）";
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
    case Kind::wrong_cell_count: {
      // A row of nine short of cells most often lost its blanks: typed as
      // spaces, or stripped at the line's end by an editor.
      const bool row_short = problem.wanted == grid_size && problem.count < problem.wanted;
      // Seven cells where 9 are wanted add the advice to write empty cells as 0, . or ・. Ten
      // cells, or 80 where 81 are wanted, give the two numbers alone.
      return at_line + "：マスが" + number(problem.count) + "個あります、" +
             (row_short ? "空きのマスも0か.か・で書いて" : "") + number(problem.wanted) +
             "個にしてください";
    }
    case Kind::bad_character:
      return at_line + "の" + number(problem.field) + "文字目「" + problem.character +
             "」：マスは数字か.にしてください";
  }
  return file + "を読めません";
}

std::string collection_hint_text(const PuzzleProblem& problem, std::string_view path) {
  constexpr std::size_t collection_line_cells = std::size_t{grid_size} * grid_size;
  // A line of 81 cells is a whole puzzle, and 9 are wanted of it only when it is not the file's
  // only line, which is how a collection looks.
  if (problem.kind != PuzzleProblem::Kind::wrong_cell_count ||
      problem.count != collection_line_cells || problem.wanted != grid_size) {
    return "";
  }
  return "1行1問の問題集なら nuperika --rate " + command_line_word(path) + " で判定できます";
}

std::string non_number_field_text(const NonNumberField& field, std::size_t others,
                                  std::string_view file_name) {
  std::string text = std::string(file_name) + "の" + number(field.line) + "行目の" +
                     number(field.place) + "番目「" + field.shown + "」";
  // The count leaves out the field already shown: three such fields in the file give "ほか2個".
  if (others > 0) text += "ほか" + number(others) + "個";
  return text + "は数ではないので空きにしました！";
}

std::string ideographic_blanks_text(const std::vector<std::size_t>& lines,
                                    std::string_view file_name) {
  if (lines.empty()) return "";
  std::string text = std::string(file_name) + "の" + number(lines.front()) + "行目";
  if (lines.size() > 1) text += "ほか" + number(lines.size() - 1) + "行";
  return text + "の全角スペースを空きのマスにしました！";
}

std::vector<std::string> puzzle_read_notices(const PuzzleRead& read, std::string_view file_name) {
  std::vector<std::string> notices;
  if (read.first_non_number) {
    notices.push_back(
        non_number_field_text(*read.first_non_number, read.other_non_numbers, file_name));
  }
  if (!read.ideographic_blank_lines.empty()) {
    notices.push_back(ideographic_blanks_text(read.ideographic_blank_lines, file_name));
  }
  return notices;
}

}  // namespace nuperika
