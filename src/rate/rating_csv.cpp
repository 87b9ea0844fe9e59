#include "rate/rating_csv.hpp"

#include "report/rating_text.hpp"

namespace nuperika {

std::string_view rating_csv_header() {
  return "file,line,puzzle,result,backtracks,level,coefficient,answers\n";
}

std::string_view verdict_name(Verdict verdict) {
  switch (verdict) {
    case Verdict::solved:
      return "solved";
    case Verdict::no_answer:
      return "no-answer";
    case Verdict::limit:
      return "limit";
    case Verdict::conflict:
      return "conflict";
  }
  return "?";
}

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

std::string rating_csv_row(std::string_view file, std::size_t line, const Grid& puzzle,
                           const GridRating& rating) {
  std::string row(file);
  row += ',';
  row += std::to_string(line);
  row += ',';
  row += compact_text(puzzle);
  row += ',';
  row += verdict_name(rating.verdict);
  row += ',';
  if (rating.verdict != Verdict::conflict) row += std::to_string(rating.backtracks);
  row += ',';
  if (rating.verdict == Verdict::solved) {
    row += level_name(rating.difficulty.level);
    row += ',';
    row += coefficient_text(rating.difficulty.ebacktracks);
  } else {
    row += ',';
  }
  row += ',';
  row += std::to_string(rating.answers);
  row += '\n';
  return row;
}

std::string invalid_csv_row(std::string_view file, std::size_t line) {
  return std::string(file) + "," + std::to_string(line) + ",,invalid,,,,\n";
}

}  // namespace nuperika
