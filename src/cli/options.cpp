#include "cli/options.hpp"

#include <charconv>
#include <cstdint>
#include <limits>

#include "cli/command_line.hpp"
#include "common/unicode_text.hpp"
#include "common/word_list.hpp"

namespace nuperika {

namespace {

// A whole number of decimal digits from `least` to `most`, or nothing. The
// digits may be of any script, the full-width ３ as well as 3, as the level's are.
template <typename Number>
std::optional<Number> number_value(std::string_view text, Number least, Number most) {
  const std::string digits = ascii_digits(text);
  const char* const end = digits.data() + digits.size();
  Number value = 0;
  const auto result = std::from_chars(digits.data(), end, value);
  if (result.ec != std::errc{} || result.ptr != end || value < least || value > most) {
    return std::nullopt;
  }
  return value;
}

// "1から256": the range a number option takes, as its help and its message say it.
template <typename Number>
std::string range_text(Number least, Number most) {
  return std::to_string(least) + "から" + std::to_string(most);
}

constexpr std::uint64_t most_seed = std::numeric_limits<std::uint64_t>::max();

std::string out_of_range(std::string_view option, const std::string& range,
                         std::string_view given) {
  std::string text(option);
  text += " には" + range + "までの数を指定してください（" + std::string(given) + "）";
  return text;
}

std::optional<std::string> set_jobs(CommandLine& line, std::string_view text) {
  const std::optional<unsigned> jobs = number_value(text, 1u, max_jobs);
  if (!jobs) return out_of_range("--jobs", range_text(1u, max_jobs), text);
  line.jobs = *jobs;
  return std::nullopt;
}

std::optional<std::string> set_count(CommandLine& line, std::string_view text) {
  const std::optional<std::size_t> count = number_value<std::size_t>(text, 1, max_make_count);
  if (!count) return out_of_range("--count", range_text<std::size_t>(1, max_make_count), text);
  line.make.count = *count;
  return std::nullopt;
}

std::optional<std::string> set_seed(CommandLine& line, std::string_view text) {
  const std::optional<std::uint64_t> seed = number_value<std::uint64_t>(text, 0, most_seed);
  if (!seed) return out_of_range("--seed", range_text<std::uint64_t>(0, most_seed), text);
  line.make.seed = *seed;
  line.make.seed_named = true;
  return std::nullopt;
}

std::vector<std::string_view> symmetry_word_list() {
  std::vector<std::string_view> words;
  words.reserve(2 * symmetry_words.size());
  for (const SymmetryWords& kind : symmetry_words) words.push_back(kind.word);
  for (const SymmetryWords& kind : symmetry_words) words.push_back(kind.japanese);
  return words;
}

std::optional<std::string> set_symmetric(CommandLine& line, std::string_view text) {
  if (text.empty()) {
    line.make.symmetry = Symmetry::half_turn;
    return std::nullopt;
  }
  if (const std::optional<Symmetry> kind = symmetry_named(text)) {
    line.make.symmetry = *kind;
    return std::nullopt;
  }
  // The words, then the Japanese ones in the same order.
  const std::vector<std::string_view> words = symmetry_word_list();
  const auto japanese = words.begin() + static_cast<std::ptrdiff_t>(words.size() / 2);
  return "--symmetric の種類は " + join_words({words.begin(), japanese}) + "（" +
         join_words({japanese, words.end()}) + "）のどれかにしてください（" + std::string(text) +
         "）";
}

std::vector<std::string_view> paper_word_list();
std::vector<std::string_view> per_page_word_list();

std::optional<std::string> set_paper(CommandLine& line, std::string_view text) {
  if (const std::optional<Paper> paper = parse_paper(text)) {
    line.book.paper = *paper;
    return std::nullopt;
  }
  return "--paper は " + join_words(paper_word_list()) + " のどれかにしてください（" +
         std::string(text) + "）";
}

std::optional<std::string> set_per_page(CommandLine& line, std::string_view text) {
  const std::optional<int> per_page = number_value(text, 1, per_page_choices.back());
  if (per_page && is_per_page_choice(*per_page)) {
    line.book.per_page = *per_page;
    return std::nullopt;
  }
  return "--per-page は " + join_words(per_page_word_list()) + " のどれかにしてください（" +
         std::string(text) + "）";
}

std::vector<std::string_view> paper_word_list() {
  std::vector<std::string_view> words;
  words.reserve(all_papers.size());
  for (const Paper paper : all_papers) words.push_back(paper_name(paper));
  return words;
}

std::vector<std::string_view> per_page_word_list() {
  static const std::vector<std::string> words = [] {
    std::vector<std::string> numbers;
    numbers.reserve(per_page_choices.size());
    for (const int choice : per_page_choices) numbers.push_back(std::to_string(choice));
    return numbers;
  }();
  return {words.begin(), words.end()};
}

// "6（A4 と letter）、4（B5）、2（A5）": each paper's number of puzzles a page.
std::string default_per_page_text() {
  std::string text;
  for (const int count : per_page_choices) {
    std::vector<std::string_view> papers;
    for (const Paper paper : all_papers) {
      if (default_per_page(paper) == count) papers.push_back(paper_name(paper));
    }
    if (papers.empty()) continue;
    // The largest first, as the usual default leads.
    std::string item = std::to_string(count) + "（" + join_words(papers, " と ") + "）";
    if (!text.empty()) {
      item += "、";
      item += text;
    }
    text = std::move(item);
  }
  return text;
}

std::optional<std::string> set_givens(CommandLine& line, std::string_view text) {
  const std::optional<NumberBand> band = number_band(text);
  const std::string given = "（" + std::string(text) + "）";
  constexpr int most = grid_size * grid_size;
  if (!band) return "--givens には 20-30 のようなヒントの数の範囲を指定してください" + given;
  if (band->least < fewest_givens || band->most > most) {
    return "--givens の範囲は" + range_text(fewest_givens, most) + "までにしてください" + given;
  }
  if (band->least > band->most) return "--givens の範囲は小さい数を先に書いてください" + given;
  line.make.givens = GivensBand{static_cast<int>(band->least), static_cast<int>(band->most)};
  return std::nullopt;
}

}  // namespace

const std::vector<Option>& options() {
  static const std::vector<Option> table = {
      {"--count", "", "N", "数",
       "作る問題の数（" + range_text<std::size_t>(1, max_make_count) + "、既定は1）。", set_count},
      {"--seed", "", "S", "数",
       "乱数の種（" + range_text<std::uint64_t>(0, most_seed) + "）。同じ種で同じ問題を作ります。",
       set_seed},
      {"--symmetric", "", "KIND", "種類", "ヒントを KIND の形に対称に置きます（なければ点対称）。",
       set_symmetric, symmetry_word_list, true},
      {"--givens", "", "A-B", "ヒントの数",
       "どの問題もヒントを A から B 個にします（" +
           range_text(fewest_givens, grid_size * grid_size) + "）。",
       set_givens},
      {"--paper", "", "P", "紙",
       "紙の大きさ（" + join_words(paper_word_list()) + "、既定は " +
           std::string(paper_name(default_paper)) + "）。",
       set_paper, paper_word_list},
      {"--per-page", "", "N", "数",
       "1ページの問題の数（" + join_words(per_page_word_list()) + "、既定は " +
           default_per_page_text() + "）。",
       set_per_page, per_page_word_list},
      {"--title", "", "TEXT", "題", "本の題（既定は最初のファイルの名前か、作る問題の難しさ）。",
       [](CommandLine& line, std::string_view text) -> std::optional<std::string> {
         line.book.title = std::string(text);
         return std::nullopt;
       }},
      {"--no-answers", "", "", "", "解答のページを付けません。",
       [](CommandLine& line, std::string_view) -> std::optional<std::string> {
         line.book.answers = false;
         return std::nullopt;
       }},
      {"--logic", "", "", "", "人が解く技による SE の難しさの列（se ep ed technique）を加えます。",
       [](CommandLine& line, std::string_view) -> std::optional<std::string> {
         line.logic = true;
         return std::nullopt;
       }},
      {"--jobs", "-j", "N", "数",
       "同時に解く・作る数（" + range_text(1u, max_jobs) + "、既定はCPUの数）。", set_jobs},
      // The parser ends the options here itself.
      {std::string_view(end_of_options), "", "", "",
       "これより後はオプションではなくファイルです。"},
  };
  return table;
}

}  // namespace nuperika
