// Lines of a collection: how they are split, and which of them hold a puzzle.
#include "reading/puzzle_line.hpp"

#include <gtest/gtest.h>

#include "fake_platform.hpp"
#include "puzzles.hpp"

namespace nuperika {
namespace {

using Fault = PuzzleLineFault::Kind;
using testing::grid_from;

// The fake hands out 7 bytes a read, so that a line end or a character split
// over two reads is met wherever the lines are 6 bytes and a line end long.
std::vector<CollectionLine> lines_of(const std::string& bytes,
                                     std::vector<std::string> local_white_space = {}) {
  testing::FakeFileSystem files;
  files.files["c.txt"] = bytes;
  const std::unique_ptr<ByteReader> source = files.open_bytes("c.txt");
  CollectionLineReader reader(*source, std::move(local_white_space));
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
  const std::string full_head(collection_line_head_bytes, '8');
  const std::vector<CollectionLine> lines = lines_of(
      "\xEF\xBB\xBF"
      "a\r\n\n \t b\r" +
      long_line + "\r" + full_head + "\r\nlast");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].head, "a");  // the byte-order mark and CR LF are gone
  EXPECT_TRUE(lines[1].head.empty());
  EXPECT_EQ(lines[2].skipped, 3u);
  EXPECT_EQ(lines[2].head, "b");  // a CR alone ends the line, and is no white space in it
  EXPECT_EQ(lines[3].skipped, 2u);
  EXPECT_EQ(lines[3].head, std::string(collection_line_head_bytes, '7'));
  EXPECT_TRUE(lines[3].cut);
  EXPECT_EQ(lines[4].head, full_head);  // a head that the line end follows is whole
  EXPECT_FALSE(lines[4].cut);
  EXPECT_EQ(lines[5].number, 6u);
  EXPECT_EQ(lines[5].head, "last");
  EXPECT_FALSE(lines[5].cut);

  // Two bytes of a mark and no more are content.
  EXPECT_EQ(lines_of("\xEF\xBB").at(0).head, "\xEF\xBB");
  EXPECT_TRUE(lines_of("").empty());
}

TEST(CollectionLines, ends_a_line_at_lf_at_cr_lf_and_at_a_cr_alone) {
  // Six bytes first, so that the first line end is split over two reads.
  const std::vector<std::string> contents = {"123456", "", "  b", "", "c"};
  for (const std::string end : {"\n", "\r\n", "\r"}) {
    std::string bytes;
    for (const std::string& content : contents) bytes += content + end;
    for (const std::string& text : {bytes, bytes.substr(0, bytes.size() - end.size())}) {
      const std::vector<CollectionLine> lines = lines_of(text);
      ASSERT_EQ(lines.size(), contents.size()) << ::testing::PrintToString(text);
      for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].number, i + 1) << ::testing::PrintToString(text);
        EXPECT_EQ(std::string(lines[i].skipped, ' ') + lines[i].head, contents[i])
            << ::testing::PrintToString(text);
      }
    }
  }
  // Mixed in one file, as pasted pieces leave them.
  const std::vector<CollectionLine> mixed = lines_of("a\r\rb\r\n\nc\n\rd");
  ASSERT_EQ(mixed.size(), 7u);
  EXPECT_EQ(mixed[0].head + mixed[2].head + mixed[4].head + mixed[6].head, "abcd");
}

// Wherever the platform's text encoding has white space in bytes of its own,
// as code page 932 has 81 40 for the ideographic space.
TEST(CollectionLines, passes_over_the_platforms_own_white_space_too) {
  const std::string sjis_space = "\x81\x40";
  std::string five;
  for (int i = 0; i < 5; ++i) five += sjis_space;  // one pair split over two reads
  const std::string line = five + "\u3000 " + sjis_space + "123";
  const CollectionLine local = lines_of(line, {sjis_space}).at(0);
  EXPECT_EQ(local.skipped, 8u);
  EXPECT_EQ(local.head, "123");
  const CollectionLine utf8_only = lines_of(line).at(0);
  EXPECT_EQ(utf8_only.skipped, 0u);
  EXPECT_EQ(utf8_only.head, line);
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

// However long the leading white space, and of whatever kind, the 81 cells
// after it read as they would without it; places count its characters.
TEST(PuzzleLineParse, reads_the_same_row_after_leading_white_space_of_any_length) {
  const Grid grid = grid_from(typical);
  const std::vector<std::vector<std::string>> kinds = {
      {" "}, {"\t"}, {"\u00A0"}, {"\u3000"}, {" ", "\t", "\u00A0", "\u3000", "\u2003", "\v"}};
  for (const std::vector<std::string>& kind : kinds) {
    for (const std::size_t bytes : {0u, 511u, 512u, 5000u}) {
      // Whole characters of the kind, then spaces up to the length.
      std::string lead;
      std::size_t characters = 0;
      for (std::size_t i = 0; lead.size() + kind[i % kind.size()].size() <= bytes; ++i) {
        lead += kind[i % kind.size()];
        ++characters;
      }
      characters += bytes - lead.size();
      lead.append(bytes - lead.size(), ' ');
      const std::string what = ::testing::PrintToString(kind) + " " + std::to_string(bytes);

      const PuzzleLine puzzle = parsed(lead + typical + "\r\n");
      ASSERT_EQ(puzzle.kind, PuzzleLine::Kind::puzzle) << what;
      EXPECT_EQ(puzzle.grid, grid) << what;
      const PuzzleLineFault bad{Fault::bad_cell, characters + 41, 40, "x"};
      EXPECT_EQ(parsed(lead + typical.substr(0, 40) + "x").fault, bad) << what;
      const PuzzleLineFault no_separator{Fault::no_separator, characters + 82, 81, "x"};
      EXPECT_EQ(parsed(lead + typical + "x\r").fault, no_separator) << what;
      EXPECT_EQ(parsed(lead + "\r").kind, PuzzleLine::Kind::none) << what;
    }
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
