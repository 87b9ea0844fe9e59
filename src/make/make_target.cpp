#include "make/make_target.hpp"

#include <array>
#include <optional>

#include "common/unicode_text.hpp"
#include "solver/search.hpp"

namespace nuperika {

namespace {

constexpr std::string_view beyond_limit_name = "難問";
constexpr std::string_view beyond_limit_english = "limit";
constexpr std::int64_t most_digits = 6;  // backtrack_limit has six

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

// Decimal digits of any script (full-width ones above all, as the puzzle file
// reads them) and the two wave dashes (U+301C, and U+FF5E, which code page 932
// gives for the same key) as their ASCII forms, so that "８０００〜９０００" reads
// as "8000-9000"; other characters stay as they are. The texts shown never
// hold U+301C, which code page 932 cannot show.
std::string ascii_form(std::string_view text) {
  const Utf8DecodeResult decoded = decode_utf8(text);
  if (decoded.error_offset) return std::string(text);
  std::u32string folded;
  for (const char32_t c : decoded.text) {
    if (const std::optional<int> digit = decimal_digit_value(c)) {
      folded += static_cast<char32_t>(U'0' + *digit);
    } else if (c == U'〜' || c == U'～') {
      folded += U'-';
    } else {
      folded += c;
    }
  }
  return encode_utf8(folded);
}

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

std::string unknown_level(std::string_view given) {
  return "難しさは 初級 中級 上級 マニア 難問（beginner intermediate advanced expert "
         "limit、1から4）"
         "か、8000-9000 のような手戻りの範囲（0から" +
         std::to_string(backtrack_limit) + "）で指定してください（" + std::string(given) + "）";
}

}  // namespace

bool MakeTarget::holds(const GridRating& rating) const {
  if (rating.answers != 1) return false;
  if (kind == Kind::beyond_limit) return rating.verdict == Verdict::limit;
  return rating.verdict == Verdict::solved && rating.backtracks >= least &&
         rating.backtracks <= most;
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
  const std::string ascii = ascii_form(text);
  for (const LevelWords& words : level_words) {
    if (ascii == level_name(words.level) || ascii == words.english || ascii == words.number) {
      return level_target(words.level);
    }
  }
  if (ascii == beyond_limit_name || ascii == beyond_limit_english) return beyond_limit_target();

  const std::size_t dash = ascii.find('-');
  if (dash == std::string::npos) return unknown_level(text);
  const std::optional<std::int64_t> least = count_value(std::string_view(ascii).substr(0, dash));
  const std::optional<std::int64_t> most = count_value(std::string_view(ascii).substr(dash + 1));
  const auto is_number = [](std::string_view digits) {
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (!is_number(std::string_view(ascii).substr(0, dash)) ||
      !is_number(std::string_view(ascii).substr(dash + 1))) {
    return unknown_level(text);
  }
  if (!least || !most || *least > backtrack_limit || *most > backtrack_limit) {
    return "手戻りの範囲は0から" + std::to_string(backtrack_limit) + "までにしてください（" +
           std::string(text) + "）";
  }
  if (*least > *most) {
    return "手戻りの範囲は小さい数を先に書いてください（" + std::string(text) + "）";
  }
  return MakeTarget{MakeTarget::Kind::band, *least, *most,
                    std::to_string(*least) + "-" + std::to_string(*most)};
}

}  // namespace nuperika
