/*
 * Turns the bytes of a puzzle file into a grid, or into a problem with the line where it lies.
 * parse_puzzle decodes the text, tries the compact form and, if that does not fit, hands the same
 * text to the comma-separated form, which alone reports problems of layout. There CsvReader cuts
 * the text into records while counting lines, and field_number turns each field into a number or
 * nothing. The parsers work on views into the decoded text, which must stay alive until the grid
 * is built.
 */
#include "run/puzzle_file.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "common/unicode_text.hpp"

namespace nuperika {

namespace {

constexpr char32_t byte_order_mark = 0xFEFF;
// One past the largest digit, so a capped number still reads as out of range. It also keeps the
// sum in field_number small: at most 10 * 10 + 9 = 109 before the cap, however long the field.
constexpr int saturated_magnitude = 10;

bool is_line_end(char32_t c) { return c == U'\n' || c == U'\r'; }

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

// --- The compact form: "4.....8.5.3..." ---

std::vector<std::u32string_view> non_blank_lines(std::u32string_view text) {
  std::vector<std::u32string_view> lines;
  std::size_t begin = 0;
  // When the text ends with a line end, one more round runs on an empty line, which is dropped;
  // begin then passes the size and the loop ends.
  while (begin <= text.size()) {
    std::size_t end = begin;
    while (end < text.size() && !is_line_end(text[end])) ++end;
    const std::u32string_view line = trim_white_space(text.substr(begin, end - begin));
    if (!line.empty()) lines.push_back(line);
    if (end < text.size() && text[end] == U'\r' && end + 1 < text.size() &&
        text[end + 1] == U'\n') {
      ++end;
    }
    begin = end + 1;
  }
  return lines;
}

std::optional<Grid> parse_compact_form(std::u32string_view text) {
  const std::vector<std::u32string_view> lines = non_blank_lines(text);
  // Lengths are in code points after trimming, so indented lines and trailing spaces do no harm.
  const bool one_line = lines.size() == 1 && lines[0].size() == 81;
  const bool nine_lines =
      lines.size() == 9 &&
      std::all_of(lines.begin(), lines.end(), [](auto line) { return line.size() == 9; });
  if (!one_line && !nine_lines) return std::nullopt;

  Grid grid{};
  std::size_t cell = 0;
  for (const std::u32string_view line : lines) {
    for (const char32_t c : line) {
      // The length test alone is not enough: "5,,,,,,,," is a comma-separated row of nine
      // characters too. Its comma is refused here, and the text goes on to the other form.
      if (c != U'.' && (c < U'0' || c > U'9')) return std::nullopt;
      // The running index serves both layouts: cell 40 falls in row 4, column 4, whether it came
      // from one line or from nine.
      grid[cell / grid_size][cell % grid_size] = c == U'.' ? 0 : static_cast<int>(c - U'0');
      ++cell;
    }
  }
  return grid;
}

// --- The comma-separated form ---

struct CsvField {
  std::u32string text;
  bool quoted = false;
};

struct CsvRecord {
  std::vector<CsvField> fields;
  // The line where the record begins; a quoted field can carry it over several lines.
  std::size_t line = 0;
};

// Records of the common spreadsheet dialect. A quote opening a field encloses
// it up to the next lone quote; a quote elsewhere, and text after the closing
// quote, are kept as they stand.
class CsvReader {
 public:
  explicit CsvReader(std::u32string_view text) : text_(text) {}

  bool at_end() const { return pos_ >= text_.size(); }
  std::size_t line() const { return line_; }

  // The next record, or the line of a quoted field left open at the end.
  std::variant<CsvRecord, std::size_t> next_record() {
    CsvRecord record;
    record.line = line_;
    // Such a record has no fields at all, which is how is_blank_line knows it.
    if (take_line_end()) return record;  // a line with nothing on it
    for (;;) {
      CsvField field;
      if (peek() == U'"') {
        const std::size_t opened_at = line_;
        field.quoted = true;
        ++pos_;
        // The line of the opening quote is reported, since the reader itself has by now run to the
        // end of the text.
        if (!read_quoted(field.text)) return opened_at;
      }
      // For a quoted field this picks up whatever stands between the closing quote and the next
      // comma.
      while (!at_end() && peek() != U',' && !is_line_end(peek()))
        field.text.push_back(text_[pos_++]);
      record.fields.push_back(std::move(field));
      // A comma promises another field, even an empty one, so "1,,2" gives three.
      if (!at_end() && peek() == U',') {
        ++pos_;
        continue;
      }
      take_line_end();
      return record;
    }
  }

 private:
  char32_t peek() const { return text_[pos_]; }

  bool take_line_end() {
    if (at_end() || !is_line_end(peek())) return false;
    if (peek() == U'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == U'\n') ++pos_;
    ++pos_;
    ++line_;
    return true;
  }

  // After the opening quote; false when the text ends before the closing one.
  bool read_quoted(std::u32string& out) {
    while (!at_end()) {
      if (peek() == U'"') {
        // A doubled quote stands for one quote and does not close the field: "a""b" in quotes
        // reads as a"b.
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == U'"') {
          out.push_back(U'"');
          pos_ += 2;
          continue;
        }
        ++pos_;
        return true;
      }
      // Going through take_line_end keeps the line count right for the records after this field.
      if (!take_line_end()) {
        out.push_back(text_[pos_++]);
      } else {
        // Inside quotes a line end belongs to the field; keep it as LF.
        out.push_back(U'\n');
      }
    }
    return false;
  }

  std::u32string_view text_;
  std::size_t pos_ = 0;
  std::size_t line_ = 1;
};

bool is_blank(const CsvField& field) { return trim_white_space(field.text).empty(); }

// A line holding only white space is blank, but a quoted empty field is not, and neither is a line
// of commas: eight commas make a row of nine empty cells.
bool is_blank_line(const CsvRecord& record) {
  return record.fields.empty() ||
         (record.fields.size() == 1 && !record.fields[0].quoted && is_blank(record.fields[0]));
}

std::variant<Grid, PuzzleProblem> parse_csv_form(std::u32string_view text) {
  using Kind = PuzzleProblem::Kind;
  Grid grid{};
  std::size_t rows = 0;
  CsvReader reader(text);
  while (!reader.at_end()) {
    auto next = reader.next_record();
    if (const auto* open_line = std::get_if<std::size_t>(&next)) {
      return PuzzleProblem{Kind::unclosed_quote, *open_line};
    }
    auto& record = std::get<CsvRecord>(next);
    if (is_blank_line(record)) continue;
    // Blank lines were skipped before this test, so only a tenth row with something on it is
    // refused.
    if (rows == grid_size) return PuzzleProblem{Kind::too_many_rows, record.line};

    // A trailing comma, or several, leaves empty fields that mean nothing.
    while (record.fields.size() > grid_size && is_blank(record.fields.back())) {
      record.fields.pop_back();
    }
    // Only blank fields were dropped above. A row of eleven whose last field is blank is still
    // refused, with a count of ten.
    if (record.fields.size() != grid_size) {
      return PuzzleProblem{Kind::wrong_field_count, record.line, 0, record.fields.size()};
    }
    for (std::size_t x = 0; x < grid_size; ++x) {
      const std::optional<int> number = field_number(record.fields[x].text);
      // Text that is no number passes and becomes an empty cell, while a number such as -1 or 12
      // is refused; 12 arrives here as 10.
      if (number && (*number < 0 || *number > 9)) {
        return PuzzleProblem{Kind::value_out_of_range, record.line, x + 1};
      }
      grid[rows][x] = number.value_or(0);
    }
    ++rows;
  }
  // No single line is at fault, so the line stays 0 and the count tells the rows found.
  if (rows < grid_size) return PuzzleProblem{Kind::too_few_rows, 0, 0, rows};
  return grid;
}

}  // namespace

std::optional<int> field_number(std::u32string_view field) {
  std::u32string_view rest = trim_white_space(field);
  bool negative = false;
  if (!rest.empty() && (rest.front() == U'+' || rest.front() == U'-')) {
    negative = rest.front() == U'-';
    rest.remove_prefix(1);
  }
  // Reached by an empty field and also by a sign standing alone.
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
    // "007" goes 0, 0, 7 and gives 7; "1_2" goes 1, then 12 capped to 10. Once at 10 the value
    // stays there, but later characters are still checked, so "123x" is no number.
    magnitude = std::min(magnitude * 10 + *digit, saturated_magnitude);
    after_digit = true;
  }
  return negative ? -magnitude : magnitude;
}

std::variant<Grid, PuzzleProblem> parse_puzzle(std::string_view text) {
  const Utf8DecodeResult decoded = decode_utf8(text);
  if (decoded.error_offset) {
    return PuzzleProblem{PuzzleProblem::Kind::undecodable,
                         line_of_offset(text, *decoded.error_offset)};
  }
  std::u32string_view content = decoded.text;
  // Left in place, the mark would make the first line one character too long for the compact form.
  if (!content.empty() && content.front() == byte_order_mark) content.remove_prefix(1);

  // The compact form goes first because its failure is silent; the comma-separated form would
  // report a compact line as a wrong field count.
  if (std::optional<Grid> compact = parse_compact_form(content)) return *compact;
  return parse_csv_form(content);
}

}  // namespace nuperika
