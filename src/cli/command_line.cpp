#include "cli/command_line.hpp"

#include <charconv>
#include <limits>
#include <optional>

#include "common/exit_status.hpp"
#include "common/progress_line.hpp"
#include "common/title.hpp"
#include "common/unicode_text.hpp"
#include "common/word_list.hpp"
#include "rate/rating_csv.hpp"
#include "reading/puzzle_file.hpp"

namespace nuperika {

namespace {

// The front ends the command line chooses between, as bits of a set, so that
// a row of the option table can say which of them take it.
using FrontEnds = unsigned;
constexpr FrontEnds run_front_end = 1u << 0;
constexpr FrontEnds rate_front_end = 1u << 1;
constexpr FrontEnds make_front_end = 1u << 2;
constexpr FrontEnds book_front_end = 1u << 3;

// What reading the arguments leaves besides the command line itself.
struct Reading {
  CommandLine line;
  bool help = false;
  bool version = false;
  bool options_ended = false;
  FrontEnds chosen = 0;
  std::vector<const struct Option*> used;  // in the order given
  std::vector<std::string> paths;
};

// Sets what the option says; a message when its value will not do.
using Apply = std::optional<std::string> (*)(Reading&, std::string_view value);

struct Option {
  std::string_view name;        // "--jobs"
  std::string_view short_name;  // "-j", or empty
  std::string_view value;       // what follows it, as the usage names it; empty for a flag
  std::string_view value_word;  // the same, as the message for a missing value names it
  FrontEnds takes;              // the front ends it goes with; 0 for any
  FrontEnds chooses;            // the front end it starts, if any
  std::string help;             // the usage adds which front ends it goes with
  Apply apply;
  // The words the value may be, which the completion offers; none for a free value.
  std::vector<std::string_view> (*choices)() = nullptr;
  // The value may be left out: then the next argument is it only when it
  // does not start with '-', and `apply` gets an empty value without one.
  bool value_optional = false;
};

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

std::optional<std::string> set_jobs(Reading& reading, std::string_view text) {
  const std::optional<unsigned> jobs = number_value(text, 1u, max_jobs);
  if (!jobs) return out_of_range("--jobs", range_text(1u, max_jobs), text);
  reading.line.jobs = *jobs;
  return std::nullopt;
}

std::optional<std::string> set_make(Reading& reading, std::string_view text) {
  auto parsed = parse_make_target(text);
  if (auto* refused = std::get_if<std::string>(&parsed)) return std::move(*refused);
  reading.line.make.target = std::move(std::get<MakeTarget>(parsed));
  return std::nullopt;
}

std::optional<std::string> set_count(Reading& reading, std::string_view text) {
  const std::optional<std::size_t> count = number_value<std::size_t>(text, 1, max_make_count);
  if (!count) return out_of_range("--count", range_text<std::size_t>(1, max_make_count), text);
  reading.line.make.count = *count;
  return std::nullopt;
}

std::optional<std::string> set_seed(Reading& reading, std::string_view text) {
  const std::optional<std::uint64_t> seed = number_value<std::uint64_t>(text, 0, most_seed);
  if (!seed) return out_of_range("--seed", range_text<std::uint64_t>(0, most_seed), text);
  reading.line.make.seed = *seed;
  reading.line.make.seed_named = true;
  return std::nullopt;
}

std::vector<std::string_view> symmetry_word_list() {
  std::vector<std::string_view> words;
  words.reserve(2 * symmetry_words.size());
  for (const SymmetryWords& kind : symmetry_words) words.push_back(kind.word);
  for (const SymmetryWords& kind : symmetry_words) words.push_back(kind.japanese);
  return words;
}

std::optional<std::string> set_symmetric(Reading& reading, std::string_view text) {
  if (text.empty()) {
    reading.line.make.symmetry = Symmetry::half_turn;
    return std::nullopt;
  }
  if (const std::optional<Symmetry> kind = symmetry_named(text)) {
    reading.line.make.symmetry = *kind;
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

std::optional<std::string> set_paper(Reading& reading, std::string_view text) {
  if (const std::optional<Paper> paper = parse_paper(text)) {
    reading.line.book.paper = *paper;
    return std::nullopt;
  }
  return "--paper は " + join_words(paper_word_list()) + " のどれかにしてください（" +
         std::string(text) + "）";
}

std::optional<std::string> set_per_page(Reading& reading, std::string_view text) {
  const std::optional<int> per_page = number_value(text, 1, per_page_choices.back());
  if (per_page && is_per_page_choice(*per_page)) {
    reading.line.book.per_page = *per_page;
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

std::optional<std::string> set_givens(Reading& reading, std::string_view text) {
  const std::optional<NumberBand> band = number_band(text);
  const std::string given = "（" + std::string(text) + "）";
  constexpr int most = grid_size * grid_size;
  if (!band) return "--givens には 20-30 のようなヒントの数の範囲を指定してください" + given;
  if (band->least < fewest_givens || band->most > most) {
    return "--givens の範囲は" + range_text(fewest_givens, most) + "までにしてください" + given;
  }
  if (band->least > band->most) return "--givens の範囲は小さい数を先に書いてください" + given;
  reading.line.make.givens =
      GivensBand{static_cast<int>(band->least), static_cast<int>(band->most)};
  return std::nullopt;
}

// With a kind, a band of givens that no whole orbits of it can make.
std::optional<std::string> check_givens(const MakeRequest& request) {
  if (!request.givens || request.symmetry == Symmetry::none) return std::nullopt;
  std::vector<std::string> counts;
  bool some = false;
  for (const int count : given_counts_of(request.symmetry)) {
    if (count < fewest_givens) continue;
    some = some || (count >= request.givens->least && count <= request.givens->most);
    counts.push_back(std::to_string(count));
  }
  if (some) return std::nullopt;
  return std::string(symmetry_japanese(request.symmetry)) + "（" +
         std::string(symmetry_word(request.symmetry)) + "）で作れるヒントの数は " +
         join_words({counts.begin(), counts.end()}) + " で、--givens " +
         std::to_string(request.givens->least) + "-" + std::to_string(request.givens->most) +
         " の中にはありません";
}

// One table gives the parsing, the checks of which options go together, the
// usage's forms of the command and its list of options.
const std::vector<Option>& options() {
  static const std::vector<Option> table = {
      {"--help", "-h", "", "", 0, 0, "この説明を表示します。",
       [](Reading& r, std::string_view) -> std::optional<std::string> {
         r.help = true;
         return std::nullopt;
       }},
      {"--version", "", "", "", 0, 0, "版を表示します。",
       [](Reading& r, std::string_view) -> std::optional<std::string> {
         r.version = true;
         return std::nullopt;
       }},
      {"--rate", "", "", "", rate_front_end, rate_front_end, "問題集を判定します。",
       [](Reading&, std::string_view) -> std::optional<std::string> { return std::nullopt; }},
      {"--make", "", "LEVEL", "難しさ", make_front_end, make_front_end,
       "難しさ LEVEL の問題を作ります。", set_make, make_level_words},
      {"--count", "", "N", "数", make_front_end, 0,
       "作る問題の数（" + range_text<std::size_t>(1, max_make_count) + "、既定は1）。", set_count},
      {"--seed", "", "S", "数", make_front_end, 0,
       "乱数の種（" + range_text<std::uint64_t>(0, most_seed) + "）。同じ種で同じ問題を作ります。",
       set_seed},
      {"--symmetric", "", "KIND", "種類", make_front_end, 0,
       "ヒントを KIND の形に対称に置きます（なければ点対称）。", set_symmetric, symmetry_word_list,
       true},
      {"--givens", "", "A-B", "ヒントの数", make_front_end, 0,
       "どの問題もヒントを A から B 個にします（" +
           range_text(fewest_givens, grid_size * grid_size) + "）。",
       set_givens},
      {"--book", "", "", "", book_front_end, book_front_end, "印刷できる本（HTML）を作ります。",
       [](Reading&, std::string_view) -> std::optional<std::string> { return std::nullopt; }},
      {"--paper", "", "P", "紙", book_front_end, 0,
       "紙の大きさ（" + join_words(paper_word_list()) + "、既定は " +
           std::string(paper_name(default_paper)) + "）。",
       set_paper, paper_word_list},
      {"--per-page", "", "N", "数", book_front_end, 0,
       "1ページの問題の数（" + join_words(per_page_word_list()) + "、既定は " +
           default_per_page_text() + "）。",
       set_per_page, per_page_word_list},
      {"--title", "", "TEXT", "題", book_front_end, 0,
       "本の題（既定は最初のファイルの名前か、作る問題の難しさ）。",
       [](Reading& r, std::string_view text) -> std::optional<std::string> {
         r.line.book.title = std::string(text);
         return std::nullopt;
       }},
      {"--no-answers", "", "", "", book_front_end, 0, "解答のページを付けません。",
       [](Reading& r, std::string_view) -> std::optional<std::string> {
         r.line.book.answers = false;
         return std::nullopt;
       }},
      {"--jobs", "-j", "N", "数", rate_front_end | make_front_end | book_front_end, 0,
       "同時に解く・作る数（" + range_text(1u, max_jobs) + "、既定はCPUの数）。", set_jobs},
      {"--", "", "", "", 0, 0, "これより後はオプションではなくファイルです。",
       [](Reading& r, std::string_view) -> std::optional<std::string> {
         r.options_ended = true;
         return std::nullopt;
       }},
  };
  return table;
}

// The option that starts a front end, or nothing for the run.
const Option* chooser_of(FrontEnds front_end) {
  for (const Option& option : options()) {
    if (option.chooses == front_end) return &option;
  }
  return nullptr;
}

// "--rate か --make": the options that start the front ends of a set.
std::string choosers_text(FrontEnds front_ends) {
  std::string text;
  for (const Option& option : options()) {
    if (option.chooses == 0 || (option.chooses & front_ends) == 0) continue;
    if (!text.empty()) text += " か ";
    text += option.name;
  }
  return text;
}

const Option* find_option(std::string_view arg) {
  for (const Option& option : options()) {
    if (arg == option.name || (!option.short_name.empty() && arg == option.short_name)) {
      return &option;
    }
  }
  return nullptr;
}

CommandLineError usage_error(std::string message) { return {std::move(message), 0}; }

// Reads the options and paths in order; a message for the first one that will not do.
std::optional<std::string> read_arguments(const std::vector<std::string>& args, Reading& reading) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (reading.options_ended || arg.size() < 2 || arg[0] != '-') {
      reading.paths.push_back(arg);
      continue;
    }
    const std::size_t equals = arg.find('=');
    const bool joined = arg.starts_with("--") && equals != std::string::npos;
    const std::string_view name = joined ? std::string_view(arg).substr(0, equals) : arg;
    const Option* option = find_option(name);
    if (!option || (joined && option->value.empty())) return "知らないオプションです：" + arg;
    std::string_view value;
    if (joined) {
      value = std::string_view(arg).substr(equals + 1);
    } else if (option->value_optional) {
      if (i + 1 < args.size() && !args[i + 1].starts_with("-")) value = args[++i];
    } else if (!option->value.empty()) {
      if (i + 1 == args.size()) {
        return arg + " の後に" + std::string(option->value_word) + "を指定してください";
      }
      value = args[++i];
    }
    if (std::optional<std::string> refused = option->apply(reading, value)) return refused;
    reading.chosen |= option->chooses;
    reading.used.push_back(option);
  }
  return std::nullopt;
}

// How many files the front ends chosen read, and what they say when the files
// will not do: a book of made puzzles reads none, as the maker does.
std::optional<std::string> check_files(FrontEnds front_ends,
                                       const std::vector<std::string>& paths) {
  if ((front_ends & make_front_end) != 0 && !paths.empty()) {
    return "--make はファイルを読みません（" + paths.front() + "）";
  }
  if (front_ends == rate_front_end && paths.empty()) {
    return "--rate には問題集のファイルを指定してください";
  }
  if (front_ends == book_front_end && paths.empty()) {
    return "--book には問題集のファイルを指定するか、--make と使ってください";
  }
  if (front_ends == run_front_end) {
    for (const std::string& path : paths) {
      if (path == "-") {
        return "-（標準入力）は " + choosers_text(rate_front_end | book_front_end) +
               " と一緒に使ってください";
      }
    }
  }
  return std::nullopt;
}

// " N", or "[=KIND]" for a value that may be left out, as the usage shows it.
// Appended piece by piece: GCC 12 warns falsely on a literal + a string.
template <typename Row>
std::string value_text(const Row& option) {
  std::string text;
  if (option.value.empty()) return text;
  text += option.value_optional ? "[=" : " ";
  text += option.value;
  if (option.value_optional) text += ']';
  return text;
}

// Text laid out after `head`, broken so that no line is wider than a
// terminal of 80 columns, the lines after the first indented by `indent`
// spaces. It breaks at a space, or between two Japanese characters, but
// never inside a word of ASCII, nor before 、。）」 or after （「, as Japanese
// text breaks.
std::string wrapped(std::string head, std::string_view text, std::size_t indent) {
  constexpr std::size_t width = 80;
  std::vector<std::string> units;  // what stays on one line, a space alone being a break
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    std::size_t end = at + 1;
    if (byte >= 0x80) {
      while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) ++end;
    } else if (text[at] != ' ') {
      while (end < text.size() && text[end] != ' ' &&
             static_cast<unsigned char>(text[end]) < 0x80) {
        ++end;
      }
    }
    const std::string_view unit = text.substr(at, end - at);
    const bool closing = unit == "、" || unit == "。" || unit == "）" || unit == "」";
    const bool after_opening =
        !units.empty() && (units.back().ends_with("（") || units.back().ends_with("「"));
    if ((closing || after_opening) && !units.empty() && unit != " ") {
      units.back() += unit;
    } else {
      units.emplace_back(unit);
    }
    at = end;
  }
  std::string laid;
  std::string line = std::move(head);
  bool fresh = true;  // nothing of the text on this line yet
  for (const std::string& unit : units) {
    if (unit == " ") {
      if (!fresh) line += ' ';
      continue;
    }
    if (!fresh && display_width(line) + display_width(unit) > width) {
      while (!line.empty() && line.back() == ' ') line.pop_back();
      laid += line + "\n";
      line.assign(indent, ' ');
    }
    line += unit;
    fresh = false;
  }
  return laid + line + "\n";
}

std::string options_text() {
  std::string text = "オプション：\n";
  for (const OptionRow& option : option_rows()) {
    // Appended piece by piece: GCC 12 warns falsely on a literal + a string.
    std::string names = "  ";
    names += option.short_name.empty() ? "    " : std::string(option.short_name) + ", ";
    names += option.name;
    names += value_text(option);
    constexpr std::size_t help_column = 22;
    const std::size_t width = display_width(names);
    if (width >= help_column) {
      // Too wide for the column: the help goes on the next line.
      text += names + "\n";
      names.clear();
    }
    names.append(help_column - display_width(names), ' ');
    text += wrapped(names, option.help, help_column);
  }
  return text;
}

// "nuperika --make LEVEL [--count N] [--seed S] [--symmetric] [--jobs N]": the
// front end's option first, then every other option it takes, then its files.
std::string command_form(FrontEnds front_ends, std::string_view files) {
  std::string form = "nuperika";
  // The options that start the front ends first, then every other one they take.
  for (const Option& option : options()) {
    if (option.chooses == 0 || (option.chooses & front_ends) == 0) continue;
    form += ' ';
    form += option.name;
    form += value_text(option);
  }
  for (const Option& option : options()) {
    if (option.chooses != 0 || (option.takes & front_ends) == 0) continue;
    form += " [";
    form += option.name;
    form += value_text(option);
    form += ']';
  }
  if (!files.empty()) {
    form += ' ';
    form += files;
  }
  return form;
}

// A form of the command, indented by two spaces and broken between its parts
// (never inside "[--count N]") to fit a terminal of 80 columns.
std::string wrapped_form(std::string_view form) {
  constexpr std::size_t width = 80;
  const std::string indent(11, ' ');
  std::string text;
  std::string line = "  ";
  bool first = true;
  std::size_t depth = 0;  // inside brackets
  std::string part;
  const auto place = [&] {
    if (part.empty()) return;
    if (!first && line.size() + 1 + part.size() > width) {
      text += line + "\n";
      line = indent;
    } else if (!first) {
      line += ' ';
    }
    line += part;
    part.clear();
    first = false;
  };
  for (const char c : form) {
    if (c == ' ' && depth == 0) {
      place();
      continue;
    }
    if (c == '[') ++depth;
    if (c == ']' && depth > 0) --depth;
    part += c;
  }
  place();
  return text + line + "\n";
}

// The kinds of --symmetric, with both their words and how the givens lie.
std::string symmetry_kinds_text() {
  std::string text = "KIND（--symmetric）：\n";
  for (const SymmetryWords& kind : symmetry_words) {
    std::string row = "  ";
    row += kind.word;
    row.append(row.size() < 16 ? 16 - row.size() : 1, ' ');
    row += kind.japanese;
    const std::size_t width = display_width(row);
    row.append(width < 28 ? 28 - width : 1, ' ');
    text += row + std::string(kind.meaning) + "\n";
  }
  return text;
}

std::string csv_columns_text() {
  std::string text = "CSV の列（--rate）：\n";
  for (const CsvColumn& column : csv_columns) {
    std::string row = "  ";
    row += column.name;
    row.append(row.size() < 16 ? 16 - row.size() : 1, ' ');
    text += row + std::string(column.meaning) + "\n";
  }
  return text;
}

}  // namespace

std::variant<CommandLine, CommandLineError> parse_command_line(
    const std::vector<std::string>& args) {
  Reading reading;
  if (std::optional<std::string> refused = read_arguments(args, reading)) {
    return usage_error(std::move(*refused));
  }
  CommandLine& line = reading.line;
  // Asking for help or the version answers that alone, whatever else was given.
  if (reading.help || reading.version) {
    line.mode = reading.help ? CommandLine::Mode::help : CommandLine::Mode::version;
    return line;
  }
  // The rater goes with no other; the book takes the maker's puzzles.
  for (const FrontEnds other : {make_front_end, book_front_end}) {
    if ((reading.chosen & rate_front_end) != 0 && (reading.chosen & other) != 0) {
      return usage_error(std::string(chooser_of(other)->name) + " と " +
                         std::string(chooser_of(rate_front_end)->name) + " は一緒に使えません");
    }
  }
  const FrontEnds front_end = reading.chosen != 0 ? reading.chosen : run_front_end;
  for (const Option* option : reading.used) {
    if (option->takes != 0 && (option->takes & front_end) == 0) {
      return usage_error(std::string(option->name) + " は " + choosers_text(option->takes) +
                         " と一緒に使ってください");
    }
  }
  if (std::optional<std::string> refused = check_files(front_end, reading.paths)) {
    return usage_error(std::move(*refused));
  }
  if (std::optional<std::string> refused = check_givens(line.make)) {
    return usage_error(std::move(*refused));
  }
  if (front_end == run_front_end && reading.paths.size() > 1) {
    return CommandLineError{"", reading.paths.size()};
  }
  line.mode = (front_end & book_front_end) != 0 ? CommandLine::Mode::book
              : front_end == rate_front_end     ? CommandLine::Mode::rate
              : front_end == make_front_end     ? CommandLine::Mode::make
                                                : CommandLine::Mode::run;
  line.book_of_made = (front_end & book_front_end) != 0 && (front_end & make_front_end) != 0;
  line.files = std::move(reading.paths);
  return line;
}

std::vector<UsageForm> usage_forms() {
  const std::string puzzle_file(qfile);
  return {
      {command_form(run_front_end, ""),
       {"このフォルダの " + puzzle_file + " の問題を解いて難しさを判定し、",
        "報告を Solqbu_<問題名>.txt に書きます。"}},
      {command_form(run_front_end, "FILE"),
       {"FILE の問題を同じように解きます。報告は FILE と同じフォルダに書きます。"}},
      {command_form(rate_front_end, "FILE..."),
       {"問題集の1行1問（81文字の数字と.）を判定し、CSV を標準出力に書きます。",
        "- は標準入力です。"}},
      {command_form(make_front_end, ""),
       {"難しさ LEVEL の問題を N 問作り、1行1問（81文字）で標準出力に書きます。",
        "LEVEL は " + level_words_text() + "か、" + band_words_text() + "。",
        "範囲には全角の数字と波ダッシュ（～）も使えます。",
        "どの問題も答えは1つで、どのヒントを除いても答えが1つでなくなるか難しさが",
        "変わります（--symmetric では対称の組ごとに）。1問を " + puzzle_file + " に保存すれば",
        "解けます。--seed がなければ種を選んで標準エラーに示します。"}},
      {command_form(book_front_end, "FILE..."),
       {"問題集の答えが1つの問題を、印刷する本（HTML）にして標準出力に書きます。",
        "1ページ目に題と難しさごとの問題の数、続いて問題、最後に解答を載せます。",
        "ブラウザで開いて印刷するか、PDF に保存します。載せない行は標準エラーに", "示します。"}},
      {command_form(make_front_end | book_front_end, ""),
       {"作った問題を行の代わりに本にします。題の既定は難しさです。1ページ目に",
        "同じ本を作り直すコマンドを、種を含めて載せます。"}},
  };
}

std::vector<OptionRow> option_rows() {
  std::vector<OptionRow> rows;
  for (const Option& option : options()) {
    std::string help = option.help;
    // What an option goes with is said where it cannot start a front end itself.
    if (option.takes != 0 && option.chooses == 0) {
      help += choosers_text(option.takes) + " と使います。";
    }
    rows.push_back({option.name, option.short_name, option.value, option.value_optional,
                    std::move(help),
                    option.choices ? option.choices() : std::vector<std::string_view>{}});
  }
  return rows;
}

const ExitStatusRow exit_status_rows[3] = {
    {exit_success, {"できました（答えのない問題や試行の打ち切りも判定の結果で、0 です）"}},
    {exit_unreadable_input,
     {"読めない入力があったか、出力を書けなかったか、問題を作れませんでした",
      "（解くときは、問題のファイルを読めないか問題がないか、報告を書けないとき）"}},
    {exit_bad_command_line, {"コマンドラインが正しくありません"}},
};

std::vector<UsageExample> usage_examples() {
  const std::string puzzle_file(qfile);
  return {
      {"nuperika", "このフォルダの " + puzzle_file +
                       " の問題を解きます。問題名を打って Enter、確認でもう一度 Enter です。"},
      {"nuperika 問題/q12.txt", "問題/q12.txt の問題を解き、報告を 問題/ に書きます。"},
      {"nuperika --rate --jobs 2 問題集.txt > 判定.csv",
       "問題集.txt の問題を同時に2問ずつ判定し、CSV を 判定.csv に書きます。"},
      {"nuperika --make 上級 > " + puzzle_file,
       "上級の問題を1問作って " + puzzle_file + " に保存します。nuperika で解けます。"},
      {"nuperika --make 上級 --count 100 --seed 7 > 上級.txt",
       "種7で上級の問題を100問作ります。同じ種なら、どの機械でも同じ100問です。"},
      {"nuperika --rate 上級.txt", "作った問題集を判定し、CSV を標準出力に書きます。"},
      {"nuperika --make 上級 --count 24 --seed 7 --book > 上級.html",
       "上級の問題を24問作り、解答つきの本にします。ブラウザで開いて印刷します。"},
      {"nuperika --book 問題集.txt > 問題集.html", "問題集.txt の問題を本にします。"},
  };
}

std::string usage_text() {
  std::string text = "使い方：\n";
  for (const UsageForm& form : usage_forms()) {
    text += wrapped_form(form.synopsis);
    for (const std::string& line : form.lines) text += wrapped("      ", line, 6);
  }
  text += "\n" + options_text();
  text += "  ";
  text += joined_value_note;
  text += "\n\n" + symmetry_kinds_text() + "\n終了状態：\n";
  for (const ExitStatusRow& row : exit_status_rows) {
    // The lines after the first stand under the first's text.
    std::string head = "  " + std::to_string(row.status) + "   ";
    for (const std::string_view line : row.lines) {
      text += head;
      text += line;
      text += '\n';
      head.assign(6, ' ');
    }
  }
  text += "\n" + csv_columns_text() + "\n例：\n";
  for (const UsageExample& example : usage_examples()) text += "  " + example.command + "\n";
  return text;
}

std::string version_text() { return edition_title(")") + " " + version_words() + "\n"; }

}  // namespace nuperika
