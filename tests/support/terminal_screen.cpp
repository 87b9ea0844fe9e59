#include "terminal_screen.hpp"

#include "common/progress_line.hpp"

namespace nuperika::testing {

namespace {

std::size_t utf8_length(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// One line of cells: a character, or "" for the right half of a wide one.
struct ScreenLine {
  std::vector<std::string> cells;

  void put(std::size_t column, const std::string& character, std::size_t width) {
    if (cells.size() < column + width) cells.resize(column + width, " ");
    // Half of a wide character overwritten leaves a blank in its other half.
    if (cells[column].empty() && column > 0) cells[column - 1] = " ";
    if (column + width < cells.size() && cells[column + width].empty()) {
      cells[column + width] = " ";
    }
    cells[column] = character;
    if (width == 2) cells[column + 1] = "";
  }

  std::string text() const {
    std::string joined;
    for (const std::string& cell : cells) joined += cell;
    while (!joined.empty() && joined.back() == ' ') joined.pop_back();
    return joined;
  }
};

}  // namespace

std::vector<std::string> terminal_lines(std::string_view bytes) {
  std::vector<std::string> lines;
  ScreenLine line;
  std::size_t column = 0;
  for (std::size_t at = 0; at < bytes.size();) {
    const char c = bytes[at];
    if (c == '\r' || c == '\n') {
      if (c == '\n') {
        lines.push_back(line.text());
        line = {};
      }
      column = 0;
      ++at;
      continue;
    }
    const std::string character(bytes.substr(at, utf8_length(static_cast<unsigned char>(c))));
    const std::size_t width = display_width(character);
    line.put(column, character, width);
    column += width;
    at += character.size();
  }
  if (!line.text().empty()) lines.push_back(line.text());
  return lines;
}

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find('\n', from);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(from));
      break;
    }
    lines.emplace_back(text.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

}  // namespace nuperika::testing
