#include "reading/puzzle_file.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzles.hpp"

namespace nuperika {
namespace {

using Kind = PuzzleProblem::Kind;
using testing::grid_from;

std::u32string utf32(std::u8string_view text) {
  std::u32string out;
  // Test texts are short and well-formed; decode by hand to keep the test independent.
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t cp = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
    out.push_back(cp);
    i += length;
  }
  return out;
}

struct FieldCase {
  std::u8string_view field;
  std::optional<int> number;
};

TEST(FieldNumber, reads_whole_numbers_as_the_spreadsheet_dialect_gives_them) {
  const FieldCase cases[] = {
      {u8"7", 7},
      {u8" 7 ", 7},
      {u8"\t7\u3000", 7},
      {u8"\u00A07\u00A0", 7},
      {u8"\u2028 7", 7},
      {u8"\uFF17", 7},      // full-width
      {u8"\u0663", 3},      // Arabic-Indic
      {u8"\u0969", 3},      // Devanagari
      {u8"\U0001D7D7", 9},  // mathematical bold 9, in a run of fifty digits
      {u8"+7", 7},
      {u8"-0", 0},
      {u8"007", 7},
      {u8"-3", -3},
      {u8"10", 10},
      {u8"1_0", 10},
      {u8"123456789012345678901234567890", 10},  // saturates, never overflows
      {u8"-99999999999999999999", -10},
      {u8"", std::nullopt},
      {u8"   ", std::nullopt},
      {u8"x", std::nullopt},
      {u8"7.0", std::nullopt},
      {u8"?", std::nullopt},
      {u8"+", std::nullopt},
      {u8"\uFF0B7", std::nullopt},  // full-width plus
      {u8"\uFF0D7", std::nullopt},  // full-width minus
      {u8"1__0", std::nullopt},
      {u8"_1", std::nullopt},
      {u8"1_", std::nullopt},
      {u8"+-7", std::nullopt},
      {u8"7 7", std::nullopt},
      {u8"\u001C7", std::nullopt},  // an information separator is no white space
      {u8"\u200B7", std::nullopt},  // nor is a zero-width space
  };
  for (const FieldCase& c : cases) {
    const std::u32string field = utf32(c.field);
    EXPECT_EQ(field_number(field), c.number)
        << "field: " << std::string(c.field.begin(), c.field.end());
  }
}

// --- Files built from the typical puzzle ---

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string out(text);
  for (std::size_t at = out.find(from); at != std::string::npos;
       at = out.find(from, at + to.size())) {
    out.replace(at, from.size(), to);
  }
  return out;
}

// The typical puzzle's rows, each cell written by `cell` from its digit
// ('0' for an empty one), joined by `separator`, each row ended by `line_end`.
template <typename Cell>
std::string typical_rows(std::string_view separator, std::string_view line_end, Cell cell) {
  std::string text;
  for (std::size_t i = 0; i < testing::typical_puzzle.size(); ++i) {
    if (i % 9 != 0) text += separator;
    text += cell(testing::typical_puzzle[i]);
    if (i % 9 == 8) text += line_end;
  }
  return text;
}

std::string as_is(char digit) { return std::string(1, digit); }
std::string dotted(char digit) { return digit == '0' ? "." : std::string(1, digit); }
std::string full_width(char digit) {
  // U+FF10 + d is three bytes: EF BC 90+d.
  return std::string("\xEF\xBC") + static_cast<char>(0x90 + (digit - '0'));
}

const std::string typical_csv = typical_rows(",", "\n", as_is);

// ASCII text as UTF-16: a NUL before or after each character.
std::string utf16(std::string_view ascii, bool big_endian) {
  std::string bytes;
  for (const char c : ascii) bytes += big_endian ? std::string{'\0', c} : std::string{c, '\0'};
  return bytes;
}

// The typical file with the fields named (line, place, text) replaced; each
// names an empty cell, so the grid stays the same.
struct FieldEdit {
  std::size_t line;
  std::size_t place;
  std::string text;
};
std::string edited(const std::vector<FieldEdit>& edits) {
  std::vector<std::string> fields;
  for (const char digit : testing::typical_puzzle) fields.push_back(as_is(digit));
  for (const FieldEdit& edit : edits) fields[(edit.line - 1) * 9 + edit.place - 1] = edit.text;
  std::string text;
  for (std::size_t i = 0; i < fields.size(); ++i) text += fields[i] + (i % 9 == 8 ? "\n" : ",");
  return text;
}

std::string nine_lines(std::string_view line) {
  std::string text;
  for (int i = 0; i < 9; ++i) text += line;
  return text;
}

const std::string eight_rows = nine_lines("0,0,0,0,0,0,0,0,0\n").substr(18);

// --- What the reader gives ---

using Outcome = std::variant<PuzzleRead, PuzzleProblem>;

Outcome typical() { return PuzzleRead{grid_from(testing::typical_puzzle)}; }
Outcome noted(NonNumberField first, std::size_t others) {
  return PuzzleRead{grid_from(testing::typical_puzzle), std::move(first), others};
}
// The typical puzzle, the compact rows of these lines read with their ideographic spaces as blanks.
Outcome blanks_noted(std::vector<std::size_t> lines) {
  return PuzzleRead{grid_from(testing::typical_puzzle), std::nullopt, 0, std::move(lines)};
}
Outcome stop(Kind kind, std::size_t line, std::size_t field = 0, std::size_t count = 0,
             std::size_t wanted = 0, std::string character = "") {
  return PuzzleProblem{kind, line, field, count, wanted, std::move(character)};
}

std::string describe(const Outcome& outcome) {
  if (const auto* read = std::get_if<PuzzleRead>(&outcome)) {
    std::string text = "grid ";
    for (const Row& row : read->grid) {
      for (const int cell : row) text += std::to_string(cell);
    }
    if (read->first_non_number) {
      const NonNumberField& note = *read->first_non_number;
      text += " note " + std::to_string(note.line) + ":" + std::to_string(note.place) + " [" +
              note.shown + "] +" + std::to_string(read->other_non_numbers);
    }
    if (!read->ideographic_blank_lines.empty()) text += " blanks at";
    for (const std::size_t line : read->ideographic_blank_lines) text += " " + std::to_string(line);
    return text;
  }
  const auto& problem = std::get<PuzzleProblem>(outcome);
  return "stop " + std::to_string(static_cast<int>(problem.kind)) + " line " +
         std::to_string(problem.line) + " field " + std::to_string(problem.field) + " count " +
         std::to_string(problem.count) + " wanted " + std::to_string(problem.wanted) + " [" +
         problem.character + "]";
}

struct ReaderCase {
  const char* name;
  std::string bytes;
  Outcome outcome;
};

TEST(PuzzleFile, reads_each_file_to_its_grid_or_the_stop_naming_its_line) {
  const std::string packed_full_width = typical_rows("", "\n", full_width);
  const ReaderCase cases[] = {
      // Comma-separated, as a spreadsheet saves it.
      {"LF", typical_csv, typical()},
      {"CR LF", replaced(typical_csv, "\n", "\r\n"), typical()},
      {"CR", replaced(typical_csv, "\n", "\r"), typical()},
      {"byte-order mark", "\xEF\xBB\xBF" + typical_csv, typical()},
      {"no final line end", typical_csv.substr(0, typical_csv.size() - 1), typical()},
      {"blank lines, TABs in them too",
       "\n \n" + replaced(typical_csv, "\n", "\n\u3000\t\n") + "\n\n", typical()},
      {"trailing commas", replaced(typical_csv, "\n", ",,\n"), typical()},
      {"a trailing field of spaces only", replaced(typical_csv, "\n", ",   \n"), typical()},
      {"empty fields", replaced(typical_csv, ",0", ","), typical()},
      {"quoted fields", replaced(typical_csv, "0", "\"0\""), typical()},
      {"full-width digits", replaced(typical_csv, "5", "\uFF15"), typical()},
      {"ideographic commas", replaced(replaced(typical_csv, ",0", "\uFF0C0"), ",", "\u3001"),
       typical()},
      {"dots for empty cells", replaced(replaced(typical_csv, ",0", ", . "), "0,", "\uFF0E,"),
       typical()},
      {"middle dots for empty cells",
       replaced(replaced(typical_csv, ",0", ",\u30FB"), "0,", "\uFF65,"), typical()},
      {"a quoted comma and line end stay in the field",
       edited({{1, 5, "\"0\n\""}, {1, 6, "\"0,\"\"\""}}), noted({2, 6, "0,\""}, 0)},
      // Separated by TABs, as pasted from a spreadsheet: nothing for an empty cell.
      {"TABs", typical_rows("\t", "\n", [](char d) { return d == '0' ? "" : as_is(d); }),
       typical()},
      {"TABs, quoted fields", replaced(typical_rows("\t", "\r\n", as_is), "8", "\"8\""), typical()},
      {"TABs, a comma only inside quotes",
       replaced(typical_rows("\t", "\n", as_is), "\n0\t8\t0", "\n\"0,0\"\t8\t0"),
       noted({3, 1, "0,0"}, 0)},
      // Compact rows.
      {"one line of 81", typical_rows("", "", dotted) + "\n", typical()},
      {"nine lines of 9", typical_rows("", "\n", as_is), typical()},
      {"nine lines of 9, CR", typical_rows("", "\r", as_is), typical()},
      {"a line of 81 among blank lines, CR", "\r \r" + typical_rows("", "", dotted) + "\r\r",
       typical()},
      {"digits and spaces", typical_rows(" ", "\n", as_is), typical()},
      {"full-width digits and ideographic spaces", typical_rows("\u3000", "\n", full_width),
       typical()},
      {"packed full-width digits", packed_full_width, typical()},
      {"full-width dots", replaced(packed_full_width, "\uFF10", "\uFF0E"), typical()},
      {"middle dots", replaced(packed_full_width, "\uFF10", "\u30FB"), typical()},
      {"half-width middle dots in 81", replaced(typical_rows("", "", dotted), ".", "\uFF65"),
       typical()},
      {"a digit of another script", replaced(packed_full_width, "\uFF13", "\u0969"), typical()},
      {"box rules",
       "+---+---+---+\n"
       "|123|4..|.8.|\n"
       "|.5.|...|1..|\n"
       "|.8.|..3|456|\n"
       "---+---+---\n"
       "234|567|.9.\n"
       "56.|..1|..4\n"
       "8..|...|...\n"
       "=== === ===\n"
       "...|67.|...\n"
       ".78|9.2|34.\n"
       "9..|3.5|...\n",
       typical()},
      {"81 with spaces, | and rule lines around",
       "---\n" + typical_rows(" | ", " ", as_is) + "\n- -\n", typical()},
      // Ideographic spaces for blanks, as a Japanese IME types them: read so
      // only where a row has its nine cells with them, and not in the line of 81.
      {"ideographic spaces for blanks", replaced(packed_full_width, "\uFF10", "\u3000"),
       blanks_noted({1, 2, 3, 4, 5, 6, 7, 8, 9})},
      {"ideographic blanks in one row",
       replaced(packed_full_width, "\uFF18\uFF10\uFF10\uFF10\uFF10\uFF10\uFF10\uFF10\uFF10",
                "\uFF18\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000"),
       blanks_noted({6})},
      {"nine ideographic spaces are a row of empty cells",
       eight_rows + "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\n",
       Outcome{PuzzleRead{Grid{}, std::nullopt, 0, {9}}}},
      {"an ideographic blank at the line's end only",
       replaced(packed_full_width, "\uFF10\n", "\u3000\n"), blanks_noted({1, 2, 4, 6, 7, 8, 9})},
      {"ideographic blanks stripped at the line's end",
       replaced(packed_full_width, "\uFF10", "\u3000").replace(27 - 3, 3, ""),
       stop(Kind::wrong_cell_count, 1, 0, 5, 9)},
      {"spaces between ideographic blanks stay spaces",
       replaced(replaced(packed_full_width, "\uFF10", "\u3000"), "\u3000\u3000", "\u3000 \u3000"),
       blanks_noted({1, 2, 3, 4, 5, 6, 7, 8, 9})},
      {"ideographic spaces in the line of 81 are spaces",
       replaced(typical_rows("", "", dotted), "4...", "4\u3000..") + "\n",
       stop(Kind::wrong_cell_count, 1, 0, 80, 81)},
      {"compact and separated rows mixed", replaced(typical_csv, "0,8,0,0,0,3,4,5,6", ".8...3456"),
       typical()},
      // Fields that are no number: empty cells, the first of them noted.
      {"an l for a 1", edited({{2, 1, "l"}}), noted({2, 1, "l"}, 0)},
      {"text everywhere", replaced(typical_csv, ",0", ",x"), noted({1, 5, "x"}, 41)},
      {"trimmed, ten characters in full", edited({{6, 2, " \u3000abcdefghij\t"}, {9, 9, "7.0"}}),
       noted({6, 2, "abcdefghij"}, 1)},
      {"cut after ten characters", edited({{6, 2, "\"abcdefghi\U0001F642k\""}}),
       noted({6, 2, "abcdefghi\U0001F642\u2026"}, 0)},
      {"controls shown as ?", edited({{7, 9, "a\x01\"b\"\x7F"}}), noted({7, 9, "a?\"b\"?"}, 0)},
      {"a quoted line end shown as ?", edited({{7, 9, "\"c\r\nd\""}}), noted({7, 9, "c?d"}, 0)},
      {"a doubled quote in quotes is one", edited({{1, 9, "\"\"\"\""}}), noted({1, 9, "\""}, 0)},
      // Stops.
      {"empty file", "", stop(Kind::too_few_rows, 0)},
      {"only a byte-order mark", "\xEF\xBB\xBF", stop(Kind::too_few_rows, 0)},
      {"eight rows", eight_rows, stop(Kind::too_few_rows, 0, 0, 8)},
      // Eight TABs: what a spreadsheet copies for an empty row.
      {"eight TABs are a row of empty cells", eight_rows + "\t\t\t\t\t\t\t\t\n", PuzzleRead{}},
      {"eight TABs between rows",
       eight_rows.substr(0, 72) + "\t\t\t\t\t\t\t\t\r\n" + eight_rows.substr(72), PuzzleRead{}},
      {"eight TABs after the ninth row are blank", typical_csv + "\t\t\t\t\t\t\t\t\n", typical()},
      {"eight TABs beside a line of 81 are blank",
       "\t\t\t\t\t\t\t\t\n" + typical_rows("", "", dotted) + "\n\t\t\t\t\t\t\t\t", typical()},
      {"seven TABs are blank", eight_rows + "\t\t\t\t\t\t\t\n", stop(Kind::too_few_rows, 0, 0, 8)},
      {"eight TABs and a space are blank", eight_rows + "\t\t\t\t\t\t\t\t \n",
       stop(Kind::too_few_rows, 0, 0, 8)},
      {"ten rows, blank line between", eight_rows + "0,0,0,0,0,0,0,0,0\n\n0,0,0,0,0,0,0,0,0\n",
       stop(Kind::too_many_rows, 11)},
      {"ten rows, the tenth compact", typical_csv + "---\n123456789\n",
       stop(Kind::too_many_rows, 11)},
      {"short row", "0,0,0\n" + eight_rows, stop(Kind::wrong_field_count, 1, 0, 3)},
      {"long row", eight_rows + "0,0,0,0,0,0,0,0,0,0\n", stop(Kind::wrong_field_count, 9, 0, 10)},
      {"number after the ninth", eight_rows + "0,0,0,0,0,0,0,0,0,,5\n",
       stop(Kind::wrong_field_count, 9, 0, 11)},
      {"short TAB row", eight_rows + "0\t0\t0\n", stop(Kind::wrong_field_count, 9, 0, 3)},
      {"a comma inside quotes",
       replaced(typical_csv, "1,2,3,4,0,0,0,8,0\n", "1,2,3,4,\"0,0\",0,8,0\n"),
       stop(Kind::wrong_field_count, 1, 0, 8)},
      {"ten", "\n" + eight_rows + "0,0,0,10,0,0,0,0,0\n", stop(Kind::value_out_of_range, 10, 4)},
      {"minus three", "-3,0,0,0,0,0,0,0,0\n" + eight_rows, stop(Kind::value_out_of_range, 1, 1)},
      {"one underscore zero", eight_rows + "0,0,0,0,0,0,0,0,1_0",
       stop(Kind::value_out_of_range, 9, 9)},
      {"out of range after a quoted line end, on the field's line",
       edited({{1, 5, "\"\n0\""}, {1, 6, "10"}}), stop(Kind::value_out_of_range, 2, 6)},
      {"the next row's line counts the quoted line end", "1,2,3,4,\"0\r\n\",0,0,8,0\r\n0,5,0,0\r\n",
       stop(Kind::wrong_field_count, 3, 0, 4)},
      {"unclosed quote", eight_rows + "0,0,0,0,0,0,0,0,\"0\n", stop(Kind::unclosed_quote, 9)},
      {"unclosed quote opening a compact row", "\n\"123456789\n1\n", stop(Kind::unclosed_quote, 2)},
      {"unclosed quote after a TAB", "1\t2\t\"3\n", stop(Kind::unclosed_quote, 1)},
      {"80 of 81", typical_rows("", "", dotted).erase(40, 1),
       stop(Kind::wrong_cell_count, 1, 0, 80, 81)},
      {"9 alone", "123456789\n", stop(Kind::wrong_cell_count, 1, 0, 9, 81)},
      {"a short row after lines ended by CR alone", "\r123456789\r12345678\r",
       stop(Kind::wrong_cell_count, 3, 0, 8, 9)},
      {"81 beside another line", typical_rows("", "", dotted) + "\n123456789\n",
       stop(Kind::wrong_cell_count, 1, 0, 81, 9)},
      {"10 of 9", replaced(packed_full_width, "\n", "\uFF10\n"),
       stop(Kind::wrong_cell_count, 1, 0, 10, 9)},
      {"a letter, its place counting spaces and |", eight_rows + " 1 2 3 | 4 x",
       stop(Kind::bad_character, 9, 12, 0, 0, "x")},
      {"81 with a letter", typical_rows("", "", dotted).substr(0, 80) + "x",
       stop(Kind::bad_character, 1, 81, 0, 0, "x")},
      {"a full-width letter", replaced(packed_full_width, "\uFF18", "\uFF58"),
       stop(Kind::bad_character, 1, 8, 0, 0, "\uFF58")},
      {"a quote in a compact row", "\n\"123456789\"\n",
       stop(Kind::bad_character, 2, 1, 0, 0, "\"")},
      {"a control in a compact row",
       "1234\x01"
       "5678\n",
       stop(Kind::bad_character, 1, 5, 0, 0, "?")},
      {"a compact row with a byte-order mark",
       "\xEF\xBB\xBF"
       "12345678x",
       stop(Kind::bad_character, 1, 9, 0, 0, "x")},
      // Bytes that are not UTF-8, on the line they stand on.
      {"never a UTF-8 byte", "0,0\r\n0,0\n\xFF\n", stop(Kind::undecodable, 3)},
      {"overlong NUL", "0,0\r\n0,0\n\xC0\x80\n", stop(Kind::undecodable, 3)},
      {"a surrogate", "0,0\r\n0,0\n\xED\xA0\x80\n", stop(Kind::undecodable, 3)},
      {"cut short", "0,0\r\n0,0\n\xE3\x81\n", stop(Kind::undecodable, 3)},
      {"Shift_JIS", "0,0\r\n0,0\n\x93\xFA\x96\x7B\n", stop(Kind::undecodable, 3)},
      {"a bad byte after lines ended by CR alone", "0,0\r0,0\r\xFF\r", stop(Kind::undecodable, 3)},
      {"a NUL", "0,0\n0,0\n0," + std::string(1, '\0') + ",0\n", stop(Kind::undecodable, 3)},
      // UTF-16, with its byte-order mark or without one, where a NUL stands
      // beside each character: refused alike, on the first line.
      {"UTF-16 LE with its mark", "\xFF\xFE" + utf16(typical_csv, false),
       stop(Kind::undecodable, 1)},
      {"UTF-16 BE with its mark", "\xFE\xFF" + utf16(typical_csv, true),
       stop(Kind::undecodable, 1)},
      {"UTF-16 LE", utf16(typical_csv, false), stop(Kind::undecodable, 1)},
      {"UTF-16 BE", utf16(typical_csv, true), stop(Kind::undecodable, 1)},
      {"UTF-16 LE, CR LF", utf16(replaced(typical_csv, "\n", "\r\n"), false),
       stop(Kind::undecodable, 1)},
      {"UTF-16 BE, compact", utf16(typical_rows("", "\n", dotted), true),
       stop(Kind::undecodable, 1)},
  };
  for (const ReaderCase& c : cases) {
    EXPECT_EQ(describe(parse_puzzle(c.bytes)), describe(c.outcome)) << c.name;
  }
}

}  // namespace
}  // namespace nuperika
