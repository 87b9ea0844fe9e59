#include "cli/command_line.hpp"

#include <charconv>
#include <iterator>
#include <limits>
#include <optional>

#include "common/exit_status.hpp"
#include "common/progress_line.hpp"
#include "common/title.hpp"
#include "rate/rating_csv.hpp"
#include "reading/puzzle_file.hpp"

namespace nuperika {

namespace {

// Everything the options say, before the modes are checked against each other.
struct Draft {
  bool rate = false;
  std::optional<MakeTarget> make;
  std::optional<std::size_t> count;
  std::optional<std::uint64_t> seed;
  bool symmetric = false;
  bool help = false;
  bool version = false;
  bool options_ended = false;
  std::optional<unsigned> jobs;
  std::vector<std::string> paths;
};

// Sets what the option says; a message when its value will not do.
using Apply = std::optional<std::string> (*)(Draft&, std::string_view value);

struct Option {
  std::string_view name;        // "--jobs"
  std::string_view short_name;  // "-j", or empty
  std::string_view value;       // what follows it, as the usage names it; empty for a flag
  std::string_view value_word;  // the same, as the message for a missing value names it
  std::string_view help;
  Apply apply;
  // The words the value may be, which the completion offers; none for a free value.
  std::vector<std::string_view> (*choices)() = nullptr;
};

std::optional<std::string> set_jobs(Draft& draft, std::string_view text) {
  unsigned value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size() || value < 1 ||
      value > max_jobs) {
    return "--jobs には1から" + std::to_string(max_jobs) + "までの数を指定してください（" +
           std::string(text) + "）";
  }
  draft.jobs = value;
  return std::nullopt;
}

// A whole number of ASCII digits from `least` to `most`, or nothing.
template <typename Number>
std::optional<Number> number_value(std::string_view text, Number least, Number most) {
  Number value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size() || value < least ||
      value > most) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::string> set_make(Draft& draft, std::string_view text) {
  auto parsed = parse_make_target(text);
  if (auto* refused = std::get_if<std::string>(&parsed)) return std::move(*refused);
  draft.make = std::move(std::get<MakeTarget>(parsed));
  return std::nullopt;
}

std::optional<std::string> set_count(Draft& draft, std::string_view text) {
  draft.count = number_value<std::size_t>(text, 1, max_make_count);
  if (draft.count) return std::nullopt;
  return "--count には1から" + std::to_string(max_make_count) + "までの数を指定してください（" +
         std::string(text) + "）";
}

std::optional<std::string> set_seed(Draft& draft, std::string_view text) {
  constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
  draft.seed = number_value<std::uint64_t>(text, 0, most);
  if (draft.seed) return std::nullopt;
  return "--seed には0から" + std::to_string(most) + "までの数を指定してください（" +
         std::string(text) + "）";
}

// One table gives both the parsing and the usage's list of options.
const Option options[] = {
    {"--help", "-h", "", "", "この説明を表示します。",
     [](Draft& d, std::string_view) -> std::optional<std::string> {
       d.help = true;
       return std::nullopt;
     }},
    {"--version", "", "", "", "版を表示します。",
     [](Draft& d, std::string_view) -> std::optional<std::string> {
       d.version = true;
       return std::nullopt;
     }},
    {"--rate", "", "", "", "問題集を判定します。",
     [](Draft& d, std::string_view) -> std::optional<std::string> {
       d.rate = true;
       return std::nullopt;
     }},
    {"--make", "", "LEVEL", "難しさ", "難しさ LEVEL の問題を作ります。", set_make,
     make_level_words},
    {"--count", "", "N", "数", "作る問題の数（1から1000000、既定は1）。--make と使います。",
     set_count},
    {"--seed", "", "S", "数", "乱数の種（0から18446744073709551615）。同じ種で同じ問題を作ります。",
     set_seed},
    {"--symmetric", "", "", "", "ヒントを点対称に置きます。--make と使います。",
     [](Draft& d, std::string_view) -> std::optional<std::string> {
       d.symmetric = true;
       return std::nullopt;
     }},
    {"--jobs", "-j", "N", "数",
     "同時に解く・作る数（1から256、既定はCPUの数）。--rate か --make と使います。", set_jobs},
    {"--", "", "", "", "これより後はオプションではなくファイルです。",
     [](Draft& d, std::string_view) -> std::optional<std::string> {
       d.options_ended = true;
       return std::nullopt;
     }},
};

const Option* find_option(std::string_view arg) {
  for (const Option& option : options) {
    if (arg == option.name || (!option.short_name.empty() && arg == option.short_name)) {
      return &option;
    }
  }
  return nullptr;
}

CommandLineError usage_error(std::string message) { return {std::move(message), 0}; }

// Reads the options and paths in order; a message for the first one that will not do.
std::optional<std::string> read_arguments(const std::vector<std::string>& args, Draft& draft) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (draft.options_ended || arg.size() < 2 || arg[0] != '-') {
      draft.paths.push_back(arg);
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
    } else if (!option->value.empty()) {
      if (i + 1 == args.size()) {
        return arg + " の後に" + std::string(option->value_word) + "を指定してください";
      }
      value = args[++i];
    }
    if (std::optional<std::string> refused = option->apply(draft, value)) return refused;
  }
  return std::nullopt;
}

std::string options_text() {
  std::string text = "オプション：\n";
  for (const Option& option : options) {
    // Appended piece by piece: GCC 12 warns falsely on a literal + a string.
    std::string names = "  ";
    names += option.short_name.empty() ? "    " : std::string(option.short_name) + ", ";
    names += option.name;
    if (!option.value.empty()) {
      names += ' ';
      names += option.value;
    }
    constexpr std::size_t help_column = 22;
    const std::size_t width = display_width(names);
    names.append(width < help_column ? help_column - width : 1, ' ');
    text += names + std::string(option.help) + "\n";
  }
  return text;
}

std::string forms_text() {
  std::string text = "使い方：\n";
  for (const UsageForm& form : usage_forms()) {
    text += "  " + form.synopsis + "\n";
    for (const std::string& line : form.lines) text += "      " + line + "\n";
  }
  return text;
}

std::string exit_statuses_text() {
  std::string text = "終了状態：\n";
  for (const ExitStatusRow& row : exit_status_rows) {
    text += "  " + std::to_string(row.status) + "   " + std::string(row.meaning) + "\n";
  }
  return text;
}

std::string examples_text() {
  std::string text = "例：\n";
  for (const UsageExample& example : usage_examples()) text += "  " + example.command + "\n";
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
  Draft draft;
  if (std::optional<std::string> refused = read_arguments(args, draft)) {
    return usage_error(std::move(*refused));
  }

  CommandLine line;
  // Asking for help or the version answers that alone, whatever else was given.
  if (draft.help) {
    line.mode = CommandLine::Mode::help;
    return line;
  }
  if (draft.version) {
    line.mode = CommandLine::Mode::version;
    return line;
  }
  if (draft.make) {
    if (draft.rate) return usage_error("--make と --rate は一緒に使えません");
    if (!draft.paths.empty()) {
      return usage_error("--make はファイルを読みません（" + draft.paths.front() + "）");
    }
    line.mode = CommandLine::Mode::make;
    line.target = std::move(*draft.make);
    line.count = draft.count.value_or(1);
    line.seed = draft.seed;
    line.symmetric = draft.symmetric;
    line.jobs = draft.jobs.value_or(0);
    return line;
  }
  if (draft.count) return usage_error("--count は --make と一緒に使ってください");
  if (draft.seed) return usage_error("--seed は --make と一緒に使ってください");
  if (draft.symmetric) return usage_error("--symmetric は --make と一緒に使ってください");
  if (draft.rate) {
    if (draft.paths.empty()) return usage_error("--rate には問題集のファイルを指定してください");
    line.mode = CommandLine::Mode::rate;
    line.files = std::move(draft.paths);
    line.jobs = draft.jobs.value_or(0);
    return line;
  }
  if (draft.jobs) return usage_error("--jobs は --rate か --make と一緒に使ってください");
  for (const std::string& path : draft.paths) {
    if (path == "-") return usage_error("-（標準入力）は --rate と一緒に使ってください");
  }
  if (draft.paths.size() > 1) return CommandLineError{"", draft.paths.size()};
  if (!draft.paths.empty()) line.puzzle_file = draft.paths.front();
  return line;
}

std::vector<UsageForm> usage_forms() {
  const std::string puzzle_file(qfile);
  return {
      {"nuperika",
       {"このフォルダの " + puzzle_file + " の問題を解いて難しさを判定し、",
        "報告を Solqbu_<問題名>.txt に書きます。"}},
      {"nuperika FILE",
       {"FILE の問題を同じように解きます。報告は FILE と同じフォルダに書きます。"}},
      {"nuperika --rate [--jobs N] FILE...",
       {"問題集の1行1問（81文字の数字と.）をすべて判定し、CSV を標準出力に書きます。",
        "- は標準入力です。"}},
      {"nuperika --make LEVEL [--count N] [--seed S] [--symmetric] [--jobs N]",
       {"難しさ LEVEL の問題を N 問作り、1行1問（81文字の数字と.）で標準出力に書きます。",
        "LEVEL は 初級 中級 上級 マニア 難問（beginner intermediate advanced expert",
        "limit、1から4）か、8000-9000 のような手戻りの範囲（0から" + std::to_string(band_top) +
            "）。",
        "範囲には全角の数字と波ダッシュ（～）も使えます。",
        "どの問題も答えは1つで、どのヒントを除いても答えが1つでなくなるか難しさが",
        "変わります（--symmetric では点対称の組ごとに）。1問を " + puzzle_file + " に保存すれば",
        "解けます。--seed がなければ種を選んで標準エラーに示します。"}},
  };
}

std::vector<OptionRow> option_rows() {
  std::vector<OptionRow> rows;
  for (const Option& option : options) {
    rows.push_back({option.name, option.short_name, option.value, option.help,
                    option.choices ? option.choices() : std::vector<std::string_view>{}});
  }
  return rows;
}

const ExitStatusRow exit_status_rows[3] = {
    {exit_success, "できました"},
    {exit_unreadable_input, "読めない入力があったか、出力を書けなかったか、問題を作れませんでした"},
    {exit_bad_command_line, "コマンドラインが正しくありません"},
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
  };
}

std::string usage_text() {
  return forms_text() + "\n" + options_text() + "  " + std::string(joined_value_note) + "\n\n" +
         exit_statuses_text() + "\n" + csv_columns_text() + "\n" + examples_text();
}

std::string version_text() { return edition_title(")") + " " + version_words() + "\n"; }

}  // namespace nuperika
