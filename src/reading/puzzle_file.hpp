#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/grid.hpp"

namespace nuperika {

inline constexpr std::string_view qfile = "Solq.txt";

// A puzzle is a few hundred bytes; a file past this is refused unread.
inline constexpr std::size_t puzzle_file_max_bytes = std::size_t{1024} * 1024;

// Why the puzzle file holds no puzzle. Lines, fields and places count from 1.
struct PuzzleProblem {
  enum class Kind {
    undecodable,         // line: where the first bad byte stands (0 if unknown)
    too_large,           //
    unclosed_quote,      // line: where the quoted field opens
    too_many_rows,       // line: of the tenth row
    too_few_rows,        // count: rows found
    wrong_field_count,   // line, count: numbers in that row
    value_out_of_range,  // line: where the field stands, field
    wrong_cell_count,    // line, count: cells of a compact row, wanted: 9 or 81
    bad_character,       // line, field: the character's place in the line, character
  };
  Kind kind;
  std::size_t line = 0;
  std::size_t field = 0;
  std::size_t count = 0;
  std::size_t wanted = 0;
  std::string character{};  // UTF-8, a control character as "?"
  friend bool operator==(const PuzzleProblem&, const PuzzleProblem&) = default;
};

// A field read as an empty cell because it is no number ("l" typed for 1, "x",
// "7.0"), for the note that says so.
struct NonNumberField {
  std::size_t line;   // where the field stands
  std::size_t place;  // its place in the row
  std::string shown;  // UTF-8, trimmed, cut to 10 characters and "…", controls as "?"
  friend bool operator==(const NonNumberField&, const NonNumberField&) = default;
};

struct PuzzleRead {
  Grid grid;
  std::optional<NonNumberField> first_non_number{};
  std::size_t other_non_numbers = 0;
  // The lines of compact rows whose ideographic spaces were read as empty
  // cells, as a Japanese IME types a blank, for the note that says so.
  std::vector<std::size_t> ideographic_blank_lines{};
  friend bool operator==(const PuzzleRead&, const PuzzleRead&) = default;
};

// The number a field stands for: white space trimmed at both ends, then an
// optional ASCII sign and decimal digits of any script, single underscores
// allowed between digits. Nothing when the field is not such a number.
// Magnitudes past 9 come back as 10, since a cell only keeps 0..9.
std::optional<int> field_number(std::u32string_view field);

// Reads the text of the puzzle file (UTF-8, a leading byte-order mark allowed,
// no NUL byte) line by line. Blank lines and rule lines (only - + | = and white space) are
// skipped. A line with a comma , ， or 、 outside double quotes is split there;
// else one with a TAB outside quotes is split at its TABs. Each field is a
// number, or empty (blank, an empty mark alone, or any text that is no number, which is
// noted). Blank fields past the ninth are dropped. Any other line is a compact
// row: its white space and | dropped, each character left a cell (see
// cell_value); 9 of them, or 81 when it is the file's only line. A row of
// nine that has nine cells only with its ideographic spaces taken for empty
// cells is read so, and noted; nine ideographic spaces alone are a row of
// empty cells, as eight TABs are. A line of
// exactly eight TABs, as a spreadsheet copies an empty row, is a row of nine
// empty cells among the nine rows, and blank past them or beside a line of 81.
std::variant<PuzzleRead, PuzzleProblem> parse_puzzle(std::string_view text);

}  // namespace nuperika
