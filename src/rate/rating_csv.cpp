/*
 * Turns ratings and failures into CSV lines. The record builders fill a CsvRecord by field name
 * and leave empty what does not apply; csv_row then writes the fields in the order of csv_columns.
 * The header walks the same table with the same test for the columns of --logic, so both must be
 * given the same `logic` value to line up. For a puzzle solved by technique, add_logic_rating
 * completes a record that rated_record began.
 */
#include "rate/rating_csv.hpp"

#include <algorithm>
#include <iterator>

#include "logic/solve/rating_text.hpp"
#include "logic/text/step_text.hpp"
#include "rate/rate_screens.hpp"
#include "rating/rating_text.hpp"
#include "report/stop_text.hpp"

namespace nuperika {

namespace {

// The word of the run's line for a puzzle of several answers.
constexpr std::string_view several_answers_note = "別解あり";
// A full grid is no puzzle: its level and counts are of a search with nothing to do.
constexpr std::string_view full_grid_note = "全部のマスが埋まっています";

// An empty cell is 0, so a grid is full when no row holds a 0. Whether its digits clash is not
// looked at.
bool is_full(const Grid& puzzle) {
  return std::all_of(puzzle.begin(), puzzle.end(), [](const auto& row) {
    return std::find(row.begin(), row.end(), 0) == row.end();
  });
}

}  // namespace

// The order here is the order in the output. A new column needs the size raised here and in the
// header; a size larger than the list would leave a null member pointer for csv_row to follow.
const CsvColumn csv_columns[14] = {
    {"file", "問題集のファイル（- は標準入力）", &CsvRecord::file},
    {"line", "行の番号（1から）", &CsvRecord::line},
    {"puzzle", "問題（81文字の1-9と.）", &CsvRecord::puzzle},
    {"result", "solved, no-answer, limit, conflict, invalid, unreadable", &CsvRecord::result},
    {"backtracks", "やり直した回数", &CsvRecord::backtracks},
    {"level", "レベル（解けたとき。limit で答えが1つなら難問）", &CsvRecord::level},
    {"coefficient", "試行係数（解けたとき）", &CsvRecord::coefficient},
    {"answers", "答えの数（0、1、2は2つ以上）", &CsvRecord::answers},
    {"note", "invalid, conflict, unreadable のわけ、答えが2つ以上なら別解あり", &CsvRecord::note},
    {"answer", "答え（81文字の1-9、答えが1つに決まるか解けたとき）", &CsvRecord::answer},
    {"se", "SE の難しさ（--logic、答えが1つで技で解けたとき）", &CsvRecord::se, true},
    {"ep", "最初に数字が決まる手までで最も高い SE（同じとき）", &CsvRecord::ep, true},
    {"ed", "最初の手の SE（同じとき）", &CsvRecord::ed, true},
    {"technique", "se の技（--logic、答えが1つのとき）", &CsvRecord::technique, true},
};

std::string rating_csv_header(bool logic) {
  std::string header;
  for (const CsvColumn& column : csv_columns) {
    if (column.logic && !logic) continue;
    // The comma depends on text already written, so a skipped column leaves no stray comma.
    if (!header.empty()) header += ',';
    header += column.name;
  }
  return header + "\n";
}

std::string csv_row(const CsvRecord& record, bool logic) {
  std::string row;
  for (std::size_t i = 0; i < std::size(csv_columns); ++i) {
    if (csv_columns[i].logic && !logic) continue;
    // Testing the index is enough because the first column is never one of --logic. Without
    // `logic`, 10 of the 14 fields are written.
    if (i > 0) row += ',';
    row += csv_field(record.*csv_columns[i].value);
  }
  return row + "\n";
}

// A text such as 5"6 becomes "5""6", while an empty one stays empty without quotes. Line ends
// inside a field are kept as they are, within the quotes.
std::string csv_field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

CsvRecord rated_record(std::string_view file, std::size_t line, const Grid& puzzle,
                       const GridRating& rating) {
  CsvRecord record;
  record.file = file;
  record.line = std::to_string(line);
  record.puzzle = compact_text(puzzle);
  record.result = verdict_name(rating.verdict);
  // With clashing givens no search ran, so the column stays empty; a 0 would read as a search that
  // never had to go back.
  if (rating.verdict != Verdict::conflict) record.backtracks = std::to_string(rating.backtracks);
  // The difficulty is worked out only for a solved grid, so its level and coefficient are read
  // only here. A puzzle past the limit with one answer gets a level name but no coefficient.
  if (rating.verdict == Verdict::solved) {
    record.level = level_name(rating.difficulty.level);
    record.coefficient = coefficient_text(rating.difficulty.ebacktracks);
  } else if (is_beyond_limit(rating)) {
    record.level = beyond_limit_name;
  }
  record.answers = std::to_string(rating.answers);
  if (rating.conflict) record.note = given_conflict_text(*rating.conflict);
  // "solved" and a level alone would pass a puzzle of two answers for a good one.
  if (has_several_answers(rating)) record.note = several_answers_note;
  // Assigned last, so for a full grid this note replaces one set above.
  if (is_full(puzzle)) record.note = full_grid_note;
  // The pointer refers into `rating`, so its text is taken at once. It is null for a puzzle past
  // the limit with two answers, which leaves the column empty.
  if (const Grid* answer = known_answer(rating)) record.answer = compact_text(*answer);
  return record;
}

// The technique is set before the early returns, so a puzzle the techniques cannot finish, or a
// full grid, still gets its words there while se, ep and ed stay empty.
void add_logic_rating(CsvRecord& record, const LogicSolve& solve) {
  record.technique = rating_technique_text(solve);
  if (!solve.solved) return;
  if (nothing_to_solve(solve)) return;
  record.se = se_value_text(solve.rating.er_tenths);
  record.ep = se_value_text(solve.rating.ep_tenths);
  record.ed = se_value_text(solve.rating.ed_tenths);
}

// The puzzle column stays empty because the line gave no grid; the note carries the reason.
CsvRecord invalid_record(std::string_view file, std::size_t line, const PuzzleLineFault& fault) {
  CsvRecord record;
  record.file = file;
  record.line = std::to_string(line);
  record.result = "invalid";
  record.note = invalid_line_reason(fault);
  return record;
}

CsvRecord unreadable_record(std::string_view file, std::size_t line, std::string_view note) {
  CsvRecord record;
  record.file = file;
  // Line numbers start at 1, so 0 is free to mean that no line is named, and the column is left
  // empty.
  if (line > 0) record.line = std::to_string(line);
  record.result = "unreadable";
  record.note = note;
  return record;
}

}  // namespace nuperika
