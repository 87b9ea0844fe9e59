#include "cli/command_line.hpp"

#include <charconv>
#include <optional>
#include <string_view>

#include "common/edition.hpp"
#include "reading/puzzle_file.hpp"

namespace nuperika {

namespace {

std::optional<unsigned> jobs_value(std::string_view text) {
  unsigned value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  if (value < 1 || value > max_jobs) return std::nullopt;
  return value;
}

CommandLineError usage_error(std::string message) { return {std::move(message), 0}; }

std::string bad_jobs(std::string_view given) {
  return "--jobs には1から" + std::to_string(max_jobs) + "までの数を指定してください（" +
         std::string(given) + "）";
}

}  // namespace

std::variant<CommandLine, CommandLineError> parse_command_line(
    const std::vector<std::string>& args) {
  CommandLine line;
  bool rate = false;
  bool help = false;
  bool version = false;
  std::optional<unsigned> jobs;
  std::vector<std::string> paths;
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool is_option = !options_ended && arg.size() > 1 && arg[0] == '-';
    if (!is_option) {
      paths.push_back(arg);
    } else if (arg == "--") {
      options_ended = true;
    } else if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--version") {
      version = true;
    } else if (arg == "--rate") {
      rate = true;
    } else if (arg == "--jobs" || arg == "-j") {
      if (i + 1 == args.size()) return usage_error(arg + " の後に数を指定してください");
      jobs = jobs_value(args[++i]);
      if (!jobs) return usage_error(bad_jobs(args[i]));
    } else if (arg.starts_with("--jobs=")) {
      jobs = jobs_value(std::string_view(arg).substr(7));
      if (!jobs) return usage_error(bad_jobs(arg.substr(7)));
    } else {
      return usage_error("知らないオプションです：" + arg);
    }
  }

  // Asking for help or the version answers that alone, whatever else was given.
  if (help) {
    line.mode = CommandLine::Mode::help;
    return line;
  }
  if (version) {
    line.mode = CommandLine::Mode::version;
    return line;
  }
  if (rate) {
    if (paths.empty()) return usage_error("--rate には問題集のファイルを指定してください");
    line.mode = CommandLine::Mode::rate;
    line.files = std::move(paths);
    line.jobs = jobs.value_or(0);
    return line;
  }
  if (jobs) return usage_error("--jobs は --rate と一緒に使ってください");
  for (const std::string& path : paths) {
    if (path == "-") return usage_error("-（標準入力）は --rate と一緒に使ってください");
  }
  if (paths.size() > 1) return CommandLineError{"", paths.size()};
  if (!paths.empty()) line.puzzle_file = paths.front();
  return line;
}

std::string usage_text() {
  return "使い方：\n"
         "  nuperika\n"
         "      このフォルダの " +
         std::string(qfile) +
         " の問題を解いて難しさを判定し、\n"
         "      報告を Solqbu_<問題名>.txt に書きます。\n"
         "  nuperika FILE\n"
         "      FILE の問題を同じように解きます。報告は FILE と同じフォルダに書きます。\n"
         "  nuperika --rate [--jobs N] FILE...\n"
         "      問題集の1行1問（81文字の数字と.）をすべて判定し、CSV を標準出力に書きます。\n"
         "      - は標準入力です。N は同時に解く数（既定はCPUの数）。\n"
         "  nuperika --help       この説明を表示します。\n"
         "  nuperika --version    版を表示します。\n"
         "\n"
         "例：\n"
         "  nuperika\n"
         "  nuperika 問題/q12.txt\n"
         "  nuperika --rate --jobs 2 問題集.txt > 判定.csv\n";
}

std::string version_text() {
  std::string text(program_title);
  text += "(";
  text += edition_name;
  text += "版) Ver：";
  text += version_label;
  text += "\n";
  return text;
}

}  // namespace nuperika
