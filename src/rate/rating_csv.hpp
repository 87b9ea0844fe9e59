#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/grid.hpp"
#include "report/grid_rating.hpp"

namespace nuperika {

// The rating of a collection as CSV (RFC 4180), one row per puzzle line:
//   file,line,puzzle,result,backtracks,level,coefficient,answers
std::string_view rating_csv_header();

// "solved", "no-answer", "limit" or "conflict".
std::string_view verdict_name(Verdict verdict);

// A field as it stands, or in double quotes, its quotes doubled, when it holds
// a comma, a quote or a line end.
std::string csv_field(std::string_view text);

// A row of a line that holds a rated puzzle, and of one that holds none.
// `file` is a field already (see csv_field).
std::string rating_csv_row(std::string_view file, std::size_t line, const Grid& puzzle,
                           const GridRating& rating);
std::string invalid_csv_row(std::string_view file, std::size_t line);

}  // namespace nuperika
