#include "make/make_target.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <optional>

#include "common/unicode_text.hpp"
#include "common/word_list.hpp"
#include "solver/search.hpp"

namespace nuperika {

namespace {

constexpr std::int64_t most_digits = 6;  // backtrack_limit has six
constexpr std::string_view wave_dashes[] = {"〜", "～"};

struct LevelWords {
  Level level;
  std::string_view english;
  std::string_view number;
};

constexpr std::array<LevelWords, 4> level_words{{
    {Level::beginner, "beginner", "1"},
    {Level::intermediate, "intermediate", "2"},
    {Level::advanced, "advanced", "3"},
    {Level::expert, "expert", "4"},
}};

}  // namespace

// The texts shown never hold U+301C, which code page 932 cannot show.
std::string ascii_band_form(std::string_view text) {
  const std::string digits = ascii_digits(text);
  std::string folded;
  for (std::string_view rest = digits; !rest.empty();) {
    const auto dash = std::find_if(std::begin(wave_dashes), std::end(wave_dashes),
                                   [rest](std::string_view d) { return rest.starts_with(d); });
    if (dash != std::end(wave_dashes)) {
      folded += '-';
      rest.remove_prefix(dash->size());
    } else {
      folded += rest.front();
      rest.remove_prefix(1);
    }
  }
  return folded;
}

namespace {

// A count of backtracks from ASCII digits; nothing past six digits, leading
// zeros aside, which is past any count the search reaches.
std::optional<std::int64_t> count_value(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  if (digits.empty() || static_cast<std::int64_t>(digits.size()) > most_digits) return {};
  std::int64_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return {};
    value = value * 10 + (c - '0');
  }
  return value;
}

constexpr std::string_view beyond_limit_english = "limit";

std::string unknown_level(std::string_view given) {
  return "難しさは " + level_words_text() + "か、" + band_words_text() + "で指定してください（" +
         std::string(given) + "）";
}

}  // namespace

std::string level_words_text() {
  // The Japanese words, then the English ones in the same order.
  const std::vector<std::string_view> words = make_level_words();
  const auto english = words.begin() + static_cast<std::ptrdiff_t>(words.size() / 2);
  return join_words({words.begin(), english}) + "（" + join_words({english, words.end()}) + "、" +
         std::string(level_words.front().number) + "から" + std::string(level_words.back().number) +
         "）";
}

std::string band_words_text() {
  return "8000-9000 のような手戻りの範囲（0から" + std::to_string(band_top) + "）";
}

std::optional<NumberBand> number_band(std::string_view text) {
  const std::string ascii = ascii_band_form(text);
  const std::size_t dash = ascii.find('-');
  if (dash == std::string::npos) return std::nullopt;
  const auto is_number = [](std::string_view digits) {
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::string_view first = std::string_view(ascii).substr(0, dash);
  const std::string_view second = std::string_view(ascii).substr(dash + 1);
  if (!is_number(first) || !is_number(second)) return std::nullopt;
  constexpr std::int64_t too_large = std::numeric_limits<std::int64_t>::max();
  return NumberBand{count_value(first).value_or(too_large),
                    count_value(second).value_or(too_large)};
}

// A band whose top is the search's limit (マニア, 難問) has no top to keep
// under short of the limit itself, and searching every removal that far costs
// more than the tries it saves: such puzzles are dug for the one answer alone
// and their rating is left to the end.
bool MakeTarget::may_stand(const Grid& dug) const {
  if (kind == Kind::any || most >= backtrack_limit) return true;
  // Started that far below the limit, the search stops as soon as it passes
  // the band's top, so a removal that overshoots costs no more than the band.
  Grid searched = dug;
  std::int64_t backtracks = backtrack_limit - most;
  return solve_sudoku(searched, backtracks) == SearchStatus::solved;
}

bool MakeTarget::holds(const GridRating& rating) const {
  if (kind == Kind::beyond_limit) return is_beyond_limit(rating);
  if (kind == Kind::any) return has_one_answer(rating) && known_answer(rating) != nullptr;
  return has_one_answer(rating) && rating.verdict == Verdict::solved &&
         rating.backtracks >= least && rating.backtracks <= most;
}

MakeTarget level_target(Level level) {
  // The level's counts as difficulty_of decides them, so that the two never part.
  MakeTarget target{MakeTarget::Kind::band, -1, -1, std::string(level_name(level))};
  for (std::int64_t count = 0; count <= backtrack_limit; ++count) {
    if (difficulty_of(count).level != level) continue;
    if (target.least < 0) target.least = count;
    target.most = count;
  }
  return target;
}

MakeTarget any_target() { return {MakeTarget::Kind::any, 0, backtrack_limit + 1, ""}; }

MakeTarget beyond_limit_target() {
  return {MakeTarget::Kind::beyond_limit, backtrack_limit + 1, backtrack_limit + 1,
          std::string(beyond_limit_name)};
}

std::vector<std::string_view> make_level_words() {
  std::vector<std::string_view> words;
  words.reserve(2 * (level_words.size() + 1));
  for (const LevelWords& level : level_words) words.push_back(level_name(level.level));
  words.push_back(beyond_limit_name);
  for (const LevelWords& level : level_words) words.push_back(level.english);
  words.push_back(beyond_limit_english);
  return words;
}

std::variant<MakeTarget, std::string> parse_make_target(std::string_view text) {
  const std::string ascii = ascii_band_form(text);
  for (const LevelWords& words : level_words) {
    if (ascii == level_name(words.level) || ascii == words.english || ascii == words.number) {
      return level_target(words.level);
    }
  }
  if (ascii == beyond_limit_name || ascii == beyond_limit_english) return beyond_limit_target();

  const std::optional<NumberBand> band = number_band(text);
  if (!band) return unknown_level(text);
  if (band->least > backtrack_limit || band->most > backtrack_limit) {
    return "手戻りの範囲は0から" + std::to_string(backtrack_limit) + "までにしてください（" +
           std::string(text) + "）";
  }
  if (band->least > band->most) {
    return "手戻りの範囲は小さい数を先に書いてください（" + std::string(text) + "）";
  }
  return MakeTarget{MakeTarget::Kind::band, band->least, band->most,
                    std::to_string(band->least) + "-" + std::to_string(band->most)};
}

}  // namespace nuperika
