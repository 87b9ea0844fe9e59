// Whole runs on random puzzle files and random typed lines, none at all
// included: every run ends through the farewell, with status 1 exactly when
// the file holds no puzzle, and the report, where one is made, is named from
// the typed name and opens with the head.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "common/farewell.hpp"
#include "fake_platform.hpp"
#include "random_grids.hpp"
#include "reading/puzzle_file.hpp"
#include "run/run_program.hpp"

namespace nuperika {
namespace {

using testing::Draw;

// Commas stand here three times so that separators turn up more often among the noise. The NUL
// needs the counted string constructor: a plain "\0" literal would convert to an empty string. A
// lone \xE3 or \xFF is never valid UTF-8, so the reader meets broken text as well.
const std::vector<std::string> file_pieces = {"0",
                                              "1",
                                              "5",
                                              "9",
                                              ",",
                                              ",",
                                              ",",
                                              "\n",
                                              "\r\n",
                                              "\r",
                                              "\"",
                                              " ",
                                              ".",
                                              "-",
                                              "+",
                                              "_",
                                              "x",
                                              "10",
                                              std::string(1, '\0'),
                                              "\xFF",
                                              "\xE3\x80\x80",
                                              "\xEF\xBC\x97",
                                              "\xEF\xBB\xBF",
                                              "\xE3",
                                              "\t",
                                              "|",
                                              "\xEF\xBC\x8C",   // ，
                                              "\xE3\x80\x81"};  // 、
// Separators, dots and control characters that a file name must not simply take over from the
// typing, mixed with harmless letters so that the pieces also combine into names such as "../a".
const std::vector<std::string> name_pieces = {"a",    "問題", " ", "/", "\\",       "..",   "\t",
                                              "\x01", "\x7F", ":", "?", "\xC2\x85", "\xFF", "1"};

// One text in four is pure noise of up to 199 pieces, possibly empty; the others start from a
// valid puzzle.
std::string random_solq(Draw& draw) {
  const std::string typical =
      "1,2,3,4,0,0,0,8,0\n0,5,0,0,0,0,1,0,0\n0,8,0,0,0,3,4,5,6\n2,3,4,5,6,7,0,9,0\n"
      "5,6,0,0,0,1,0,0,4\n8,0,0,0,0,0,0,0,0\n0,0,0,6,7,0,0,0,0\n0,7,8,9,0,2,3,4,0\n"
      "9,0,0,3,0,5,0,0,0\n";
  if (draw.below(4) == 0) {
    std::string text;
    for (std::size_t n = draw.below(200); n > 0; --n) text += draw.pick(file_pieces);
    return text;
  }
  // A valid puzzle with a few edits, so that many runs get past the reader.
  std::string text = typical;
  // Up to three edits, none included, so some runs keep the puzzle whole. Three erasures cannot
  // empty a text of 162 bytes, which keeps the range given to the next draw above zero.
  for (std::size_t edits = draw.below(4); edits > 0; --edits) {
    // A byte offset, not a cell: it may fall on a digit, a comma, a line end or the middle of a
    // multibyte piece put in by an earlier edit.
    const std::size_t at = draw.below(text.size());
    switch (draw.below(3)) {
      case 0:
        text.replace(at, 1, draw.pick(file_pieces));
        break;
      case 1:
        text.insert(at, draw.pick(file_pieces));
        break;
      default:
        text.erase(at, 1);
    }
  }
  return text;
}

// Up to three lines of up to five pieces. No lines at all stands for input that has already ended,
// which differs from a typed empty line.
std::vector<std::string> random_typing(Draw& draw) {
  std::vector<std::string> lines;
  for (std::size_t n = draw.below(4); n > 0; --n) {
    std::string line;
    for (std::size_t k = draw.below(6); k > 0; --k) line += draw.pick(name_pieces);
    lines.push_back(line);
  }
  return lines;
}

TEST(RunProperty, every_run_ends_through_the_farewell_and_reports_under_a_safe_name) {
  const std::string farewell(farewell_line);
  const std::string head_before_name =
      "\n ヌペリカ(C++版）\n                \u3000\u3000\u3000Ver：B1\n     問題名：";
  // The fixed seed makes the same 1500 runs each time, so a failure can be repeated.
  Draw draw(4099);
  int reached_search = 0;
  for (int run = 0; run < 1500; ++run) {
    const std::string solq = random_solq(draw);
    const std::vector<std::string> typed = random_typing(draw);
    // The parser's own verdict sets what the run must do. The test thus checks that the run agrees
    // with the parser, not that the parser judges the text rightly.
    const bool readable = std::holds_alternative<PuzzleRead>(parse_puzzle(solq));

    // Built anew for each run: a report left from an earlier one would upset the file count below.
    testing::FakePlatform fake;
    fake.console = testing::FakeConsole(typed);
    fake.files.files["Solq.txt"] = solq;
    Platform platform = fake.platform();
    ASSERT_EQ(run_program(platform), readable ? 0 : 1) << solq;
    ASSERT_EQ(fake.pause.waits, std::vector<int>{2}) << solq;
    ASSERT_TRUE(fake.files.unfinished.empty()) << solq;
    ASSERT_TRUE(fake.console.shown.ends_with(farewell)) << solq;

    const std::string qname = typed.empty() ? "" : typed[0];
    // Any readable puzzle leaves two files, itself and the report, even when the search finds no
    // answer; an unreadable one leaves just the puzzle file.
    ASSERT_EQ(fake.files.files.size(), readable ? 2u : 1u) << solq;
    if (!readable) continue;
    ++reached_search;
    // With the puzzle file gone, the one entry left is the report, whatever its name came out as.
    fake.files.files.erase("Solq.txt");
    const auto& [fname, report] = *fake.files.files.begin();
    EXPECT_EQ(fname.find_first_of("/\\\t\x01\x7F"), std::string::npos) << fname;
    EXPECT_TRUE(fname.starts_with("Solqbu_") && fname.ends_with(".txt")) << fname;
    // The head carries the name exactly as typed, separators and control characters included; only
    // the file name is cleaned.
    EXPECT_TRUE(report.starts_with(head_before_name + qname + "\n")) << report;
  }
  // The corpus must reach the search often enough to say something about it.
  EXPECT_GT(reached_search, 300) << reached_search;
}

}  // namespace
}  // namespace nuperika
