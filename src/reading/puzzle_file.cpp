#include "reading/puzzle_file.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/unicode_text.hpp"
#include "reading/cell_marks.hpp"

namespace nuperika {

namespace {

using Kind = PuzzleProblem::Kind;

constexpr char32_t byte_order_mark = 0xFEFF;
constexpr int saturated_magnitude = 10;
constexpr std::size_t puzzle_cells = std::size_t{grid_size} * grid_size;
constexpr std::size_t shown_length = 10;
constexpr std::u32string_view spreadsheet_empty_row = U"\t\t\t\t\t\t\t\t";
constexpr char32_t ideographic_space = U'\u3000';
// What a Japanese IME types for a row of nine blanks.
constexpr std::u32string_view ideographic_empty_row =
    U"\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000";

bool is_line_end(char32_t c) { return c == U'\n' || c == U'\r'; }
bool is_comma(char32_t c) { return c == U',' || c == U'\uFF0C' || c == U'\u3001'; }
bool is_tab(char32_t c) { return c == U'\t'; }
bool is_rule_mark(char32_t c) { return c == U'-' || c == U'+' || c == U'|' || c == U'='; }

std::u32string_view trim_white_space(std::u32string_view text) {
  while (!text.empty() && is_white_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_white_space(text.back())) text.remove_suffix(1);
  return text;
}

// The 1-based line of a byte offset, a line ending at CR LF, LF or CR.
std::size_t line_of_offset(std::string_view bytes, std::size_t offset) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) {
      ++line;
    }
  }
  return line;
}

// Text from the file as a message quotes it: at most ten characters and "…",
// controls as "?" so that nothing can move the console's cursor.
std::string shown_text(std::u32string_view text) {
  std::u32string shown(text.substr(0, shown_length));
  std::replace_if(shown.begin(), shown.end(), is_control, U'?');
  if (text.size() > shown_length) shown += U'\u2026';
  return encode_utf8(shown);
}

// A line of only - + | = and white space, one of the four at least: the box
// rules of a grid pasted from a puzzle site.
bool is_rule_line(std::u32string_view line) {
  bool has_mark = false;
  for (const char32_t c : line) {
    if (is_rule_mark(c)) {
      has_mark = true;
    } else if (!is_white_space(c)) {
      return false;
    }
  }
  return has_mark;
}

// A place in the text and the line it stands on.
struct Cursor {
  std::u32string_view text;
  std::size_t pos = 0;
  std::size_t line = 1;

  bool at_end() const { return pos >= text.size(); }
  char32_t peek() const { return text[pos]; }

  // The text up to the next line end, or to the end.
  std::u32string_view rest_of_line() const {
    std::size_t end = pos;
    while (end < text.size() && !is_line_end(text[end])) ++end;
    return text.substr(pos, end - pos);
  }

  bool take_line_end() {
    if (at_end() || !is_line_end(peek())) return false;
    if (peek() == U'\r' && pos + 1 < text.size() && text[pos + 1] == U'\n') ++pos;
    ++pos;
    ++line;
    return true;
  }
};

struct Field {
  std::u32string text;
  std::size_t line = 0;  // where the field stands
};

// The fields of one record, read by the common spreadsheet dialect.
struct Scan {
  std::vector<Field> fields;
  Cursor after;  // past the record's line end
  std::optional<std::size_t> unclosed_quote_line;
};

// After the opening quote, up to the next lone quote; a doubled quote stands for
// one and a line end for LF. False when the text ends before the closing quote.
bool read_quoted(Cursor& cursor, std::u32string& out) {
  while (!cursor.at_end()) {
    if (cursor.peek() == U'"') {
      if (cursor.pos + 1 < cursor.text.size() && cursor.text[cursor.pos + 1] == U'"') {
        out.push_back(U'"');
        cursor.pos += 2;
        continue;
      }
      ++cursor.pos;
      return true;
    }
    if (cursor.take_line_end()) {
      out.push_back(U'\n');
    } else {
      out.push_back(cursor.text[cursor.pos++]);
    }
  }
  return false;
}

// A quote opening a field encloses it; a quote elsewhere, and text after the
// closing quote, are kept as they stand.
Scan scan_fields(Cursor cursor, bool (*is_separator)(char32_t)) {
  Scan scan;
  for (;;) {
    Field field;
    field.line = cursor.line;
    if (!cursor.at_end() && cursor.peek() == U'"') {
      const std::size_t opened_at = cursor.line;
      ++cursor.pos;
      if (!read_quoted(cursor, field.text)) {
        scan.unclosed_quote_line = opened_at;
        return scan;
      }
    }
    while (!cursor.at_end() && !is_separator(cursor.peek()) && !is_line_end(cursor.peek())) {
      field.text.push_back(cursor.text[cursor.pos++]);
    }
    scan.fields.push_back(std::move(field));
    if (!cursor.at_end() && is_separator(cursor.peek())) {
      ++cursor.pos;
      continue;
    }
    cursor.take_line_end();
    scan.after = cursor;
    return scan;
  }
}

// A line that is neither blank nor a rule line, with the quoted line breaks it
// carries.
struct Record {
  enum class Form { separated, compact, empty_row, unclosed_quote };
  Form form;
  std::size_t line = 0;
  std::vector<Field> fields{};       // separated
  std::u32string_view characters{};  // compact, and an empty row of ideographic spaces
};

std::vector<Record> read_records(std::u32string_view text) {
  using Form = Record::Form;
  std::vector<Record> records;
  Cursor cursor{text};
  while (!cursor.at_end()) {
    const std::u32string_view line = cursor.rest_of_line();
    // What a spreadsheet copies for a row of nine empty cells; whether it is
    // one is known only once the rows around it are.
    if (line == spreadsheet_empty_row || line == ideographic_empty_row) {
      records.push_back({Form::empty_row, cursor.line, {}, line});
      cursor.pos += line.size();
      cursor.take_line_end();
      continue;
    }
    if (trim_white_space(line).empty() || is_rule_line(line)) {
      cursor.pos += line.size();
      cursor.take_line_end();
      continue;
    }
    // Commas are looked for first and by their own quotes, so that a comma line
    // splits as it always has: a quote after a TAB hides no comma.
    Scan scan = scan_fields(cursor, is_comma);
    if (!scan.unclosed_quote_line && scan.fields.size() == 1) scan = scan_fields(cursor, is_tab);
    if (scan.unclosed_quote_line) {
      // An open quote takes in the rest of the file.
      records.push_back({Form::unclosed_quote, *scan.unclosed_quote_line});
      break;
    }
    if (scan.fields.size() > 1) {
      records.push_back({Form::separated, cursor.line, std::move(scan.fields)});
    } else {
      // It runs past its line only when a quote opens it, and that quote is
      // its first bad character.
      records.push_back({Form::compact, cursor.line, {}, line});
    }
    cursor = scan.after;
  }
  return records;
}

void note_non_number(PuzzleRead& read, NonNumberField field) {
  if (read.first_non_number) {
    ++read.other_non_numbers;
  } else {
    read.first_non_number = std::move(field);
  }
}

// Fills row y from a separated record.
std::optional<PuzzleProblem> read_separated_row(const Record& record, std::size_t y,
                                                PuzzleRead& read) {
  // A trailing separator, or several, leaves empty fields that mean nothing.
  std::size_t count = record.fields.size();
  while (count > grid_size && trim_white_space(record.fields[count - 1].text).empty()) --count;
  if (count != grid_size) return PuzzleProblem{Kind::wrong_field_count, record.line, 0, count};

  for (std::size_t x = 0; x < grid_size; ++x) {
    const Field& field = record.fields[x];
    const std::u32string_view text = trim_white_space(field.text);
    int cell = 0;
    if (const std::optional<int> number = field_number(text)) {
      if (*number < 0 || *number > 9)
        return PuzzleProblem{Kind::value_out_of_range, field.line, x + 1};
      cell = *number;
    } else if (!text.empty() && !(text.size() == 1 && is_empty_mark(text[0]))) {
      note_non_number(read, {field.line, x + 1, shown_text(text)});
    }
    read.grid[y][x] = cell;
  }
  return std::nullopt;
}

// Fills `wanted` cells, row by row from row y, from a compact record.
std::optional<PuzzleProblem> read_compact_row(const Record& record, std::size_t wanted,
                                              std::size_t y, PuzzleRead& read) {
  std::array<int, puzzle_cells> cells{};
  // The same row with its ideographic spaces as empty cells, as an IME types
  // a blank; spaced digits (１　２　３…) have their nine cells without them.
  Row spaced{};
  std::size_t count = 0;
  std::size_t spaced_count = 0;
  std::size_t place = 0;
  for (const char32_t c : record.characters) {
    ++place;
    if (c == ideographic_space) {
      if (spaced_count < spaced.size()) spaced[spaced_count] = 0;
      ++spaced_count;
    }
    if (is_white_space(c) || c == U'|') continue;
    const std::optional<int> value = cell_value(c);
    if (!value) {
      return PuzzleProblem{Kind::bad_character, record.line, place, 0, 0, shown_text({&c, 1})};
    }
    if (count < cells.size()) cells[count] = *value;
    if (spaced_count < spaced.size()) spaced[spaced_count] = *value;
    ++count;
    ++spaced_count;
  }
  // Only in a row of nine: in the line of the whole puzzle, a space may be
  // no more than a space.
  if (count != wanted && wanted == grid_size && spaced_count == grid_size) {
    read.grid[y] = spaced;
    read.ideographic_blank_lines.push_back(record.line);
    return std::nullopt;
  }
  if (count != wanted) return PuzzleProblem{Kind::wrong_cell_count, record.line, 0, count, wanted};
  for (std::size_t i = 0; i < wanted; ++i) read.grid[y + i / grid_size][i % grid_size] = cells[i];
  return std::nullopt;
}

}  // namespace

std::optional<int> field_number(std::u32string_view field) {
  std::u32string_view rest = trim_white_space(field);
  bool negative = false;
  if (!rest.empty() && (rest.front() == U'+' || rest.front() == U'-')) {
    negative = rest.front() == U'-';
    rest.remove_prefix(1);
  }
  if (rest.empty()) return std::nullopt;

  int magnitude = 0;
  bool after_digit = false;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == U'_') {
      // Only between two digits: not first, not last, never two in a row.
      if (!after_digit || i + 1 == rest.size()) return std::nullopt;
      after_digit = false;
      continue;
    }
    const std::optional<int> digit = decimal_digit_value(rest[i]);
    if (!digit) return std::nullopt;
    magnitude = std::min(magnitude * 10 + *digit, saturated_magnitude);
    after_digit = true;
  }
  return negative ? -magnitude : magnitude;
}

std::variant<PuzzleRead, PuzzleProblem> parse_puzzle(std::string_view text) {
  const Utf8DecodeResult decoded = decode_utf8(text);
  // UTF-8 allows a NUL, but no text file holds one: it is UTF-16 without a
  // byte-order mark (a NUL beside each ASCII character), refused as UTF-16 with one is.
  std::optional<std::size_t> unreadable = decoded.error_offset;
  const std::size_t nul = text.find('\0');
  if (nul != std::string_view::npos && (!unreadable || nul < *unreadable)) unreadable = nul;
  if (unreadable) return PuzzleProblem{Kind::undecodable, line_of_offset(text, *unreadable)};
  std::u32string_view content = decoded.text;
  if (!content.empty() && content.front() == byte_order_mark) content.remove_prefix(1);

  const std::vector<Record> records = read_records(content);
  // A compact row holds the whole puzzle only when nothing else in the file
  // could; empty spreadsheet rows beside it are blank lines.
  std::vector<const Record*> with_cells;
  for (const Record& record : records) {
    if (record.form != Record::Form::empty_row) with_cells.push_back(&record);
  }
  const bool whole_puzzle_line =
      with_cells.size() == 1 && with_cells.front()->form == Record::Form::compact;
  const std::size_t compact_cells = whole_puzzle_line ? puzzle_cells : std::size_t{grid_size};
  PuzzleRead read{};
  std::size_t rows = 0;
  for (const Record& record : records) {
    if (record.form == Record::Form::unclosed_quote) {
      return PuzzleProblem{Kind::unclosed_quote, record.line};
    }
    if (record.form == Record::Form::empty_row) {
      // Past the puzzle it stays blank, as it always was: no file read today stops.
      if (rows < grid_size && !whole_puzzle_line) {
        read.grid[rows++] = Row{};
        if (record.characters == ideographic_empty_row) {
          read.ideographic_blank_lines.push_back(record.line);
        }
      }
      continue;
    }
    if (rows == grid_size) return PuzzleProblem{Kind::too_many_rows, record.line};
    const bool separated = record.form == Record::Form::separated;
    const std::optional<PuzzleProblem> problem =
        separated ? read_separated_row(record, rows, read)
                  : read_compact_row(record, compact_cells, rows, read);
    if (problem) return *problem;
    rows += separated ? 1 : compact_cells / grid_size;
  }
  if (rows < grid_size) return PuzzleProblem{Kind::too_few_rows, 0, 0, rows};
  return read;
}

}  // namespace nuperika
