#include "run/puzzle_file.hpp"

#include <gtest/gtest.h>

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

std::variant<Grid, PuzzleProblem> parse(std::u8string_view text) {
  return parse_puzzle(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

Grid parsed_grid(std::u8string_view text) {
  const auto result = parse(text);
  if (const auto* problem = std::get_if<PuzzleProblem>(&result)) {
    ADD_FAILURE() << "problem of kind " << static_cast<int>(problem->kind) << " at line "
                  << problem->line;
    return Grid{};
  }
  return std::get<Grid>(result);
}

constexpr std::u8string_view typical_csv =
    u8"1,2,3,4,0,0,0,8,0\n"
    u8"0,5,0,0,0,0,1,0,0\n"
    u8"0,8,0,0,0,3,4,5,6\n"
    u8"2,3,4,5,6,7,0,9,0\n"
    u8"5,6,0,0,0,1,0,0,4\n"
    u8"8,0,0,0,0,0,0,0,0\n"
    u8"0,0,0,6,7,0,0,0,0\n"
    u8"0,7,8,9,0,2,3,4,0\n"
    u8"9,0,0,3,0,5,0,0,0\n";

std::u8string replaced(std::u8string_view text, std::u8string_view from, std::u8string_view to) {
  std::u8string out(text);
  for (std::size_t at = out.find(from); at != std::u8string::npos;
       at = out.find(from, at + to.size())) {
    out.replace(at, from.size(), to);
  }
  return out;
}

// The compact form, with '.' for each empty cell.
std::u8string dotted(std::string_view digits) {
  std::u8string out;
  for (const char c : digits) out.push_back(c == '0' ? u8'.' : static_cast<char8_t>(c));
  return out;
}

TEST(PuzzleFile, reads_every_form_of_the_same_puzzle) {
  const Grid typical = grid_from(testing::typical_puzzle);
  const std::u8string forms[] = {
      std::u8string(typical_csv),
      replaced(typical_csv, u8"\n", u8"\r\n"),
      replaced(typical_csv, u8"\n", u8"\r"),
      u8"\uFEFF" + std::u8string(typical_csv),
      std::u8string(typical_csv.substr(0, typical_csv.size() - 1)),            // no final line end
      u8"\n \n" + replaced(typical_csv, u8"\n", u8"\n\u3000\t\n") + u8"\n\n",  // blank lines
      replaced(typical_csv, u8"\n", u8",,\n"),                                 // trailing commas
      replaced(typical_csv, u8",0", u8","),                                    // empty fields
      replaced(typical_csv, u8"0", u8"\"0\""),                                 // quoted fields
      replaced(typical_csv, u8"5", u8"\uFF15"),                                // full-width digits
      replaced(typical_csv, u8",0", u8",x"),                                   // text reads as 0
      // The compact forms, one line or nine.
      dotted(testing::typical_puzzle) + u8"\n",
      u8"123400080\n050000100\n080003456\n234567090\n560001004\n800000000\n000670000\n"
      u8"078902340\n900305000",
  };
  for (const std::u8string& form : forms) {
    EXPECT_EQ(parsed_grid(form), typical) << std::string(form.begin(), form.end());
  }
}

TEST(PuzzleFile, keeps_commas_and_line_ends_inside_quotes_in_the_field) {
  // "7\n" spans two lines but is one field; the next record counts its own line.
  const std::u8string text =
      replaced(typical_csv, u8"1,2,3,4,0,0,0,8,0\n", u8"1,2,3,4,\"0\n\",0,0,8,\"0\"\"\"\n");
  const auto result = parse(text);
  // The last field reads 0" which is no number, so the cell is empty.
  ASSERT_TRUE(std::holds_alternative<Grid>(result));
  EXPECT_EQ(std::get<Grid>(result), grid_from(testing::typical_puzzle));

  const auto wrong =
      parse(replaced(typical_csv, u8"1,2,3,4,0,0,0,8,0\n", u8"1,2,3,4,\"0,0\",0,8,0\n"));
  EXPECT_EQ(std::get<PuzzleProblem>(wrong), (PuzzleProblem{Kind::wrong_field_count, 1, 0, 8}));
}

struct ProblemCase {
  const char* name;
  std::u8string text;
  PuzzleProblem problem;
};

TEST(PuzzleFile, says_what_is_wrong_and_where) {
  const std::u8string nine_zeros = u8"0,0,0,0,0,0,0,0,0\n";
  std::u8string eight_rows;
  for (int i = 0; i < 8; ++i) eight_rows += nine_zeros;
  const ProblemCase cases[] = {
      {"empty file", u8"", {Kind::too_few_rows, 0, 0, 0}},
      {"only a byte-order mark", u8"\uFEFF", {Kind::too_few_rows, 0, 0, 0}},
      {"eight rows", eight_rows, {Kind::too_few_rows, 0, 0, 8}},
      {"ten rows, blank line between",
       eight_rows + nine_zeros + u8"\n" + nine_zeros,
       {Kind::too_many_rows, 11}},
      {"short row", u8"0,0,0\n" + eight_rows, {Kind::wrong_field_count, 1, 0, 3}},
      {"long row", eight_rows + u8"0,0,0,0,0,0,0,0,0,0\n", {Kind::wrong_field_count, 9, 0, 10}},
      {"number after the ninth",
       eight_rows + u8"0,0,0,0,0,0,0,0,0,,5\n",
       {Kind::wrong_field_count, 9, 0, 11}},
      {"ten", u8"\n" + eight_rows + u8"0,0,0,10,0,0,0,0,0\n", {Kind::value_out_of_range, 10, 4}},
      {"minus three", u8"-3,0,0,0,0,0,0,0,0\n" + eight_rows, {Kind::value_out_of_range, 1, 1}},
      {"one underscore zero",
       eight_rows + u8"0,0,0,0,0,0,0,0,1_0",
       {Kind::value_out_of_range, 9, 9}},
      {"unclosed quote", eight_rows + u8"0,0,0,0,0,0,0,0,\"0\n", {Kind::unclosed_quote, 9}},
      {"81 characters with a letter",
       dotted(testing::typical_puzzle).substr(0, 80) + u8"x",
       {Kind::wrong_field_count, 1, 0, 1}},
  };
  for (const ProblemCase& c : cases) {
    const auto result = parse(c.text);
    ASSERT_TRUE(std::holds_alternative<PuzzleProblem>(result)) << c.name;
    EXPECT_EQ(std::get<PuzzleProblem>(result), c.problem) << c.name;
  }
}

TEST(PuzzleFile, refuses_bytes_that_are_not_utf8_naming_their_line) {
  const char* const cases[] = {
      "\xFF",              // never a UTF-8 byte
      "\xC0\x80",          // overlong NUL
      "\xED\xA0\x80",      // a surrogate
      "\xE3\x81",          // cut short
      "\x93\xFA\x96\x7B",  // Shift_JIS, as a Japanese Windows saves it
  };
  for (const char* bad : cases) {
    const std::string text = "0,0\r\n0,0\n" + std::string(bad) + "\n";
    const auto result = parse_puzzle(text);
    ASSERT_TRUE(std::holds_alternative<PuzzleProblem>(result)) << bad;
    EXPECT_EQ(std::get<PuzzleProblem>(result), (PuzzleProblem{Kind::undecodable, 3}));
  }
}

}  // namespace
}  // namespace nuperika
