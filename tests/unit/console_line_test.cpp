// A line at the console's prompts is kept to a bound, the rest passed over,
// and cut before a character the bound would split.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform.hpp"
#include "common/unicode_text.hpp"
#include "platform/standard_platform.hpp"

namespace nuperika {
namespace {

constexpr std::size_t bound = longest_console_line;

TEST(ConsoleLine, keeps_a_line_to_the_bound_and_drops_only_the_cr_of_its_end) {
  struct Case {
    std::vector<std::string> pieces;
    std::string kept;
    bool cut;
  };
  const std::string full(bound, 'x');
  const Case cases[] = {
      {{"name"}, "name", false},
      {{"name\r"}, "name", false},
      {{"na\rme"}, "na\rme", false},
      {{std::string(bound - 1, 'x'), "\r"}, std::string(bound - 1, 'x'), false},
      {{full}, full, false},
      {{full, "\r"}, full, false},
      {{full + "y"}, full, true},
      {{full, "\r", "y"}, full, true},
      {{full, "yy\r"}, full, true},
      {{"x", full}, full, true},
      {{full, std::string(5'000'000, 'y')}, full, true},
  };
  for (const Case& c : cases) {
    BoundedLine<char> line;
    std::size_t length = 0;
    for (const std::string& piece : c.pieces) {
      EXPECT_TRUE(line.add(piece));
      length += piece.size();
    }
    EXPECT_EQ(line.cut(), c.cut) << length;
    EXPECT_EQ(line.take(), c.kept) << length;
  }
}

// A line without end (/dev/zero) is given up, so that its reading ends.
TEST(ConsoleLine, passes_over_a_bounded_length_and_no_more) {
  const std::string megabyte(std::size_t{1} << 20, '\0');
  BoundedLine<char> line;
  std::size_t passed = 0;
  while (line.add(megabyte)) {
    passed += megabyte.size();
    ASSERT_LE(passed, longest_passed_over_line + bound + 1);
  }
  EXPECT_GT(passed + megabyte.size(), longest_passed_over_line);
  EXPECT_EQ(line.take(), std::string(bound, '\0'));
}

TEST(ConsoleLine, cuts_before_a_character_the_cut_went_through) {
  const std::string kanji = "名";          // 3 bytes
  const std::string emoji = "\U0001F600";  // 4 bytes
  const std::pair<std::string, std::string> cases[] = {
      {"name", "name"},
      {"a" + kanji, "a" + kanji},
      {"a" + kanji.substr(0, 2), "a"},
      {"a" + kanji.substr(0, 1), "a"},
      {"é", "é"},
      {std::string("é").substr(0, 1), ""},
      {kanji + emoji, kanji + emoji},
      {kanji + emoji.substr(0, 3), kanji},
      {kanji + emoji.substr(0, 1), kanji},
      // Not UTF-8: no character to keep whole, so the bytes stay.
      {"a\x80\x80\x80\x80", "a\x80\x80\x80\x80"},
  };
  for (const auto& [cut, kept] : cases) EXPECT_EQ(without_cut_character(cut), kept) << cut;
}

}  // namespace
}  // namespace nuperika
