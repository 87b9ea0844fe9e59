/*
 * Lays out text blocks for the console, adding brackets, indents and stars to words that other
 * functions supply.
 */
#include "report/console_blocks.hpp"

#include "report/stop_text.hpp"

namespace nuperika {

std::string grid_block(const Grid& grid) {
  std::string text = "[";
  for (std::size_t y = 0; y < grid.size(); ++y) {
    // The space after the break sets later rows under the first, past the outer bracket.
    if (y > 0) text += ",\n ";
    text += row_text(grid[y]);
  }
  text += "]\n";
  return text;
}

std::string search_stop_message(const GridRating& rating) {
  return "\n ☆" + stop_reason_text(rating) + "☆\n";
}

std::string search_stop_prompt(const GridRating& rating) {
  return "\n\n ☆" + std::string(stop_verdict_text(rating)) + "☆";
}

std::string several_answers_line() { return "\u3000☆" + std::string(several_answers_text) + "☆\n"; }

}  // namespace nuperika
