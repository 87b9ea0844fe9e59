#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "rating/grid_rating.hpp"
#include "solver/search.hpp"

namespace nuperika {

// The top of a band of backtracks that may be asked for: the search's limit.
inline constexpr std::int64_t band_top = backtrack_limit;

// How narrow a band of backtracks may be: at least a ten-thousandth of its
// top wide. Puzzles of one count grow rare as the count rises: one of exactly
// 30,000 took 6,300 grids, of 50,000 66,500 and of 150,000 25,400 (at most
// 100,000 are tried a puzzle), and none of 199,990-200,000 came in 100,000,
// while 199,900-200,000 took 13,600 and 199,500-200,000 6,700.
inline constexpr std::int64_t band_width_share = 10000;
constexpr std::int64_t narrowest_band_width(std::int64_t most) {
  return most / band_width_share > 1 ? most / band_width_share : 1;
}

// What the maker is asked to make: puzzles whose rating search takes back
// `least` to `most` placements, both included, or puzzles the search gives up on.
struct MakeTarget {
  // any: one answer, whatever the search takes, for a puzzle asked of its
  // rating by technique alone; its name is empty.
  enum class Kind { band, beyond_limit, any };
  Kind kind = Kind::band;
  std::int64_t least = 0;
  std::int64_t most = 0;
  std::string name;  // as the summary and messages show it: "上級", "難問", "8000-9000"

  // Whether a dug grid of one answer may stand for now while digging goes on:
  // one whose rating search stays within the band's top. Below the band's
  // bottom is allowed, since later removals usually raise the count.
  bool may_stand(const Grid& dug) const;
  // Whether a finished puzzle so rated is one to make: one answer, and the
  // rating asked.
  bool holds(const GridRating& rating) const;

  friend bool operator==(const MakeTarget&, const MakeTarget&) = default;
};

// The target of a level: the counts that difficulty_of rates at it.
MakeTarget level_target(Level level);
// One answer, and a rating search that passes its limit.
MakeTarget beyond_limit_target();
// Any puzzle of one answer.
MakeTarget any_target();

// The words LEVEL may be besides a band, as the usage lists them: 初級 中級 上級
// マニア 難問, then beginner intermediate advanced expert limit.
std::vector<std::string_view> make_level_words();

// Reads LEVEL as the command line gives it: 初級 中級 上級 マニア, beginner
// intermediate advanced expert, 1 to 4, 難問 or limit, or a band "A-B" of
// backtracks with 0 <= A <= B <= band_top. 〜 and ～ may stand for the
// hyphen and the digits may be full-width. On failure, the message to show.
std::variant<MakeTarget, std::string> parse_make_target(std::string_view text);

// Decimal digits of any script (full-width ones above all, as the puzzle file
// reads them) and the two wave dashes (U+301C, and U+FF5E, which code page 932
// gives for the same key) as their ASCII forms, so that "８０００〜９０００" reads
// as "8000-9000"; other characters stay as they are.
std::string ascii_band_form(std::string_view text);

// A band "A-B" of whole numbers, as LEVEL and --givens take it: digits of any
// script, and 〜 or ～ for the hyphen. A number too long to matter reads as
// the largest there is. Nothing when the text is no such band.
struct NumberBand {
  std::int64_t least = 0;
  std::int64_t most = 0;
};
std::optional<NumberBand> number_band(std::string_view text);

// "初級 中級 上級 マニア 難問（beginner intermediate advanced expert limit、1から4）":
// the words LEVEL may be, as the usage and the messages list them.
std::string level_words_text();

// "8000-9000 のような手戻りの範囲（0から200000）": what LEVEL may be besides
// those words, as the usage and the message for an unknown level say it.
std::string band_words_text();

}  // namespace nuperika
