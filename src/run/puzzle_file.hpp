#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>

#include "common/grid.hpp"

namespace nuperika {

inline constexpr std::string_view qfile = "Solq.txt";

// A puzzle is a few hundred bytes; a file past this is refused unread.
inline constexpr std::size_t puzzle_file_max_bytes = std::size_t{1024} * 1024;

// Why Solq.txt holds no puzzle. Lines and fields count from 1.
struct PuzzleProblem {
  enum class Kind {
    undecodable,         // line: where the first bad byte stands (0 if unknown)
    too_large,           //
    unclosed_quote,      // line: where the quoted field opens
    too_many_rows,       // line: of the tenth row
    too_few_rows,        // count: rows found
    wrong_field_count,   // line, count: numbers in that row
    value_out_of_range,  // line, field
  };
  Kind kind;
  std::size_t line = 0;
  std::size_t field = 0;
  std::size_t count = 0;
  friend bool operator==(const PuzzleProblem&, const PuzzleProblem&) = default;
};

// The number a field stands for: white space trimmed at both ends, then an
// optional ASCII sign and decimal digits of any script, single underscores
// allowed between digits. Nothing when the field is not such a number.
// Magnitudes past 9 come back as 10, since a cell only keeps 0..9.
std::optional<int> field_number(std::u32string_view field);

// Reads the text of Solq.txt (UTF-8, a leading byte-order mark allowed) in either
// form: nine comma-separated rows of nine numbers, 0 or an empty field or any
// text that is no number being an empty cell; or the compact form of digits and
// '.', as one line of 81 or nine lines of 9. Blank lines are skipped anywhere
// and empty fields past the ninth dropped.
std::variant<Grid, PuzzleProblem> parse_puzzle(std::string_view text);

}  // namespace nuperika
