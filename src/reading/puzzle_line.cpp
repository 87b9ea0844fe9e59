#include "reading/puzzle_line.hpp"

#include <string_view>

#include "common/unicode_text.hpp"
#include "reading/cell_marks.hpp"

namespace nuperika {

namespace {

constexpr std::size_t cell_count = std::size_t{grid_size} * grid_size;

// One character of the line's head: its code point and bytes, or a byte that
// starts no UTF-8 character (ok false, one byte long).
struct Character {
  char32_t code_point = 0;
  std::size_t length = 1;
  bool ok = false;
};

Character character_at(std::string_view head, std::size_t at) {
  const auto lead = static_cast<unsigned char>(head[at]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (at + length > head.size()) return {};
  const Utf8DecodeResult decoded = decode_utf8(head.substr(at, length));
  if (decoded.error_offset || decoded.text.size() != 1) return {};
  return {decoded.text[0], length, true};
}

bool ends_the_cells(const Character& c) {
  return c.ok && (is_white_space(c.code_point) || c.code_point == U',' || c.code_point == U';' ||
                  c.code_point == U'|' || c.code_point == U'#');
}

std::optional<int> cell_of(const Character& c) {
  return c.ok ? cell_value(c.code_point) : std::nullopt;
}

// The character as a message shows it: a printable character as it stands,
// anything else (a control, a byte that starts no UTF-8 character) as its
// first byte in hex, so that no message carries a broken or invisible character.
std::string shown_character(std::string_view head, std::size_t at, const Character& c) {
  if (c.ok && !is_control(c.code_point)) return std::string(head.substr(at, c.length));
  constexpr std::string_view hex = "0123456789ABCDEF";
  const auto lead = static_cast<unsigned char>(head[at]);
  return std::string("0x") + hex[lead >> 4] + hex[lead & 0xF];
}

}  // namespace

PuzzleLine parse_puzzle_line(const CollectionLine& line) {
  using Fault = PuzzleLineFault::Kind;
  const std::string_view head = line.head;
  PuzzleLine result;
  // Places count characters, the leading white space that the reader passed over included.
  std::size_t place = line.skipped;
  std::size_t at = 0;
  const auto invalid = [&](Fault kind, std::size_t cells, const Character* c) {
    result.kind = PuzzleLine::Kind::invalid;
    result.fault.kind = kind;
    result.fault.cells = cells;
    if (c != nullptr) {
      result.fault.place = place + 1;
      result.fault.character = shown_character(head, at, *c);
    }
    return result;
  };

  if (at == head.size() || head[at] == '#') return result;

  for (std::size_t i = 0; i < cell_count; ++i) {
    if (at == head.size()) return invalid(Fault::too_few_cells, i, nullptr);
    const Character c = character_at(head, at);
    if (ends_the_cells(c)) return invalid(Fault::too_few_cells, i, nullptr);
    const std::optional<int> value = cell_of(c);
    if (!value) return invalid(Fault::bad_cell, i, &c);
    result.grid[i / grid_size][i % grid_size] = *value;
    at += c.length;
    ++place;
  }
  if (at < head.size()) {
    const Character after = character_at(head, at);
    if (cell_of(after)) return invalid(Fault::too_many_cells, cell_count, nullptr);
    if (!ends_the_cells(after)) return invalid(Fault::no_separator, cell_count, &after);
  }
  result.kind = PuzzleLine::Kind::puzzle;
  return result;
}

}  // namespace nuperika
