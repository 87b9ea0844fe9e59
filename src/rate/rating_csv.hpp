#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/grid.hpp"
#include "logic/solve/logic_solver.hpp"
#include "rating/grid_rating.hpp"
#include "reading/puzzle_line.hpp"

namespace nuperika {

// One row of the rater's CSV (RFC 4180) as plain values; empty where the
// row's kind has no value for a column.
struct CsvRecord {
  std::string file;  // as the command line names it
  std::string line;
  std::string puzzle;
  std::string result;
  std::string backtracks;
  std::string level;
  std::string coefficient;
  std::string answers;
  std::string note;    // why a line holds no rated puzzle, or a file was not read; or 別解あり
  std::string answer;  // 81 digits: the run's answer, or the one answer past the limit
  // With --logic, of a puzzle of one answer: the SE rating by technique.
  std::string se;
  std::string ep;
  std::string ed;
  std::string technique;
};

struct CsvColumn {
  std::string_view name;
  std::string_view meaning;  // for the usage text
  std::string CsvRecord::*value;
  bool logic = false;  // written only with --logic
};

// The columns in order: the header, every row and the usage are drawn from it.
extern const CsvColumn csv_columns[14];

// "file,line,...\n"; the columns of --logic at the end with `logic`.
std::string rating_csv_header(bool logic = false);

// The record as a CSV line, its fields quoted where they need it.
std::string csv_row(const CsvRecord& record, bool logic = false);

// A field as it stands, or in double quotes, its quotes doubled, when it holds
// a comma, a quote or a line end.
std::string csv_field(std::string_view text);

// The record of a line that holds a rated puzzle, and of one that holds none.
CsvRecord rated_record(std::string_view file, std::size_t line, const Grid& puzzle,
                       const GridRating& rating);
// The record's columns of --logic from the puzzle's solve by technique: ER,
// EP and ED, and the technique of ER, or for a puzzle the techniques cannot
// finish only the words that say so.
void add_logic_rating(CsvRecord& record, const LogicSolve& solve);

CsvRecord invalid_record(std::string_view file, std::size_t line, const PuzzleLineFault& fault);

// The row of a file that could not be opened (line 0: no line is named), or
// of the first line that could not be read; `note` says why.
CsvRecord unreadable_record(std::string_view file, std::size_t line, std::string_view note);

}  // namespace nuperika
