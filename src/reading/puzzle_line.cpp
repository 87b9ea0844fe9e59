#include "reading/puzzle_line.hpp"

#include <string_view>

#include "common/unicode_text.hpp"

namespace nuperika {

namespace {

constexpr std::size_t cell_count = std::size_t{grid_size} * grid_size;

bool is_cell(char c) { return c == '.' || (c >= '0' && c <= '9'); }

bool ends_the_cells(char c) {
  return is_collection_space(c) || c == ',' || c == ';' || c == '|' || c == '#';
}

// The character at `at` as a message shows it: a printable character as it
// stands, anything else (a control, a byte that starts no UTF-8 character) as
// its bytes in hex, so that no message carries a broken or invisible character.
std::string shown_character(std::string_view head, std::size_t at) {
  const auto lead = static_cast<unsigned char>(head[at]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (at + length <= head.size()) {
    const Utf8DecodeResult decoded = decode_utf8(head.substr(at, length));
    const bool control =
        decoded.text.size() == 1 &&
        (decoded.text[0] < 0x20 || (decoded.text[0] >= 0x7F && decoded.text[0] < 0xA0));
    if (!decoded.error_offset && decoded.text.size() == 1 && !control) {
      return std::string(head.substr(at, length));
    }
  }
  constexpr std::string_view hex = "0123456789ABCDEF";
  return std::string("0x") + hex[lead >> 4] + hex[lead & 0xF];
}

PuzzleLine invalid(PuzzleLineFault::Kind kind, const CollectionLine& line, std::size_t at,
                   std::size_t cells) {
  PuzzleLine result;
  result.kind = PuzzleLine::Kind::invalid;
  result.fault.kind = kind;
  result.fault.cells = cells;
  if (at < line.head.size()) {
    result.fault.place = line.skipped + at + 1;
    result.fault.character = shown_character(line.head, at);
  }
  return result;
}

}  // namespace

PuzzleLine parse_puzzle_line(const CollectionLine& line) {
  using Fault = PuzzleLineFault::Kind;
  const std::string& head = line.head;
  PuzzleLine result;
  if (head.empty() || head.front() == '#') return result;

  for (std::size_t i = 0; i < cell_count; ++i) {
    if (i == head.size() || ends_the_cells(head[i])) {
      return invalid(Fault::too_few_cells, line, head.size(), i);
    }
    if (!is_cell(head[i])) return invalid(Fault::bad_cell, line, i, i);
    result.grid[i / grid_size][i % grid_size] = head[i] == '.' ? 0 : head[i] - '0';
  }
  if (head.size() > cell_count) {
    const char after = head[cell_count];
    if (is_cell(after)) return invalid(Fault::too_many_cells, line, head.size(), cell_count);
    if (!ends_the_cells(after)) return invalid(Fault::no_separator, line, cell_count, cell_count);
  }
  result.kind = PuzzleLine::Kind::puzzle;
  return result;
}

}  // namespace nuperika
