// Lines of a collection: how they are split, and which of them hold a puzzle.
#include "reading/puzzle_line.hpp"

#include <gtest/gtest.h>

#include "fake_platform.hpp"
#include "puzzles.hpp"

namespace nuperika {
namespace {

using Fault = PuzzleLineFault::Kind;
using testing::grid_from;

std::vector<CollectionLine> lines_of(const std::string& bytes) {
  testing::FakeFileSystem files;
  files.files["c.txt"] = bytes;
  const std::unique_ptr<ByteReader> source = files.open_bytes("c.txt");
  CollectionLineReader reader(*source);
  std::vector<CollectionLine> lines;
  CollectionLine line;
  while (reader.next(line)) lines.push_back(line);
  return lines;
}

PuzzleLine parsed(const std::string& text) {
  const std::vector<CollectionLine> lines = lines_of(text);
  if (lines.size() != 1) ADD_FAILURE() << "not one line: " << text;
  return lines.empty() ? PuzzleLine{} : parse_puzzle_line(lines.front());
}

const std::string typical = [] {
  std::string dotted(testing::typical_puzzle);
  for (char& c : dotted) c = c == '0' ? '.' : c;
  return dotted;
}();

std::string replaced(const std::string& text, char from, const std::string& to) {
  std::string out;
  for (const char c : text) out += c == from ? to : std::string(1, c);
  return out;
}
std::string replaced(const std::string& text, const char* from, const std::string& to) {
  return replaced(text, from[0], to);
}

// Full-width digits, U+FF10 + d: three bytes each, EF BC 90+d.
const std::string full_width = [] {
  std::string wide;
  for (const char c : testing::typical_puzzle)
    wide += std::string("\xEF\xBC") + static_cast<char>(0x90 + (c - '0'));
  return wide;
}();

TEST(CollectionLines, splits_at_line_ends_and_keeps_only_the_head_of_a_long_line) {
  const std::string long_line = "  " + std::string(1000, '7');
  const std::vector<CollectionLine> lines = lines_of(
      "\xEF\xBB\xBF"
      "a\r\n\n \t b\r" +
      long_line + "\nlast");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].head, "a");  // the byte-order mark and CR LF are gone
  EXPECT_TRUE(lines[1].head.empty());
  EXPECT_EQ(lines[2].skipped, 3u);
  EXPECT_EQ(lines[2].head, ("b\r" + long_line).substr(0, collection_line_head_bytes));
  EXPECT_TRUE(lines[2].cut);
  EXPECT_EQ(lines[2].head.size(), collection_line_head_bytes);
  EXPECT_EQ(lines[3].number, 4u);
  EXPECT_EQ(lines[3].head, "last");
  EXPECT_FALSE(lines[3].cut);

  // Two bytes of a mark and no more are content.
  EXPECT_EQ(lines_of("\xEF\xBB").at(0).head, "\xEF\xBB");
  EXPECT_TRUE(lines_of("").empty());
}

TEST(PuzzleLineParse, reads_81_cells_and_ignores_what_follows_a_separator) {
  const Grid grid = grid_from(typical);
  std::string zeros = typical;
  for (char& c : zeros) c = c == '.' ? '0' : c;
  const std::string forms[] = {
      typical,
      zeros,
      " \t" + typical,
      typical + "\r",
      typical + " 12.3 rated",
      typical + ",x",
      typical + ";",
      typical + "|anything\x01",
      typical + "#" + std::string(500, '#'),
      // Any cell the puzzle file takes, and white space of any kind.
      full_width,
      "\u3000 " + full_width + "\u3000rated",
      replaced(typical, ".", "\u30FB"),
      replaced(typical, ".", "\uFF65") + "\u00A0",
      replaced(typical, ".", "\uFF0E"),
  };
  for (const std::string& form : forms) {
    const PuzzleLine line = parsed(form);
    ASSERT_EQ(line.kind, PuzzleLine::Kind::puzzle) << form;
    EXPECT_EQ(line.grid, grid) << form;
  }
  for (const char* skipped : {" \r", "   ", "# a comment", "  #indented"}) {
    EXPECT_EQ(parsed(skipped).kind, PuzzleLine::Kind::none) << skipped;
  }
}

TEST(PuzzleLineParse, says_why_a_line_holds_no_puzzle) {
  struct Case {
    std::string text;
    PuzzleLineFault fault;
  };
  std::string nul = typical;
  nul[3] = '\0';
  const Case cases[] = {
      {typical.substr(0, 80), {Fault::too_few_cells, 0, 80, ""}},
      {typical.substr(0, 40) + " " + typical.substr(40), {Fault::too_few_cells, 0, 40, ""}},
      {typical + "1", {Fault::too_many_cells, 0, 81, ""}},
      {typical + ".", {Fault::too_many_cells, 0, 81, ""}},
      {typical + "x", {Fault::no_separator, 82, 81, "x"}},
      {"  x" + typical, {Fault::bad_cell, 3, 0, "x"}},
      {nul, {Fault::bad_cell, 4, 3, "0x00"}},
      {"\xFF" + typical, {Fault::bad_cell, 1, 0, "0xFF"}},
      {"\xEF\xBC\x95" + typical, {Fault::too_many_cells, 0, 81, ""}},  // a full-width 5
      // Places count characters, wide ones and leading ideographic spaces alike.
      {"\u3000" + full_width.substr(0, 40 * 3) + "x", {Fault::bad_cell, 42, 40, "x"}},
      {"\u3000" + full_width + "\u25CB", {Fault::no_separator, 83, 81, "\u25CB"}},
      {full_width.substr(0, 40 * 3) + "\u3000" + full_width.substr(40 * 3),
       {Fault::too_few_cells, 0, 40, ""}},
      {std::string(200, '1'), {Fault::too_many_cells, 0, 81, ""}},
  };
  for (const Case& c : cases) {
    const PuzzleLine line = parsed(c.text);
    ASSERT_EQ(line.kind, PuzzleLine::Kind::invalid) << c.text;
    EXPECT_EQ(line.fault, c.fault) << c.text;
  }
}

}  // namespace
}  // namespace nuperika
