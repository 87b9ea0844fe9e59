#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "make/make_target.hpp"

namespace nuperika {

inline constexpr unsigned max_jobs = 256;

// What the arguments ask for. Without arguments the run solves Solq.txt.
struct CommandLine {
  enum class Mode { run, rate, make, help, version };
  Mode mode = Mode::run;
  std::string puzzle_file;            // run: the puzzle file named, or empty for Solq.txt
  std::vector<std::string> files;     // rate: the collections in order, "-" for standard input
  unsigned jobs = 0;                  // rate, make: worker threads, 0 for the machine's count
  MakeTarget target;                  // make: what to make
  std::size_t count = 1;              // make: how many puzzles
  std::optional<std::uint64_t> seed;  // make: the seed named, or nothing to draw one
  bool symmetric = false;             // make: givens symmetric under a half turn
};

inline constexpr std::size_t max_make_count = 1000000;

// Arguments that ask for nothing the program does. Several puzzle files are
// what a user of Explorer gives by dropping several files at once, so the run
// shows that on the console like its other stops; anything else is a usage error.
struct CommandLineError {
  std::string message;                   // a usage error: one line, without a line end
  std::size_t several_puzzle_files = 0;  // or how many puzzle files were named
};

// The arguments after the program's name, as UTF-8.
std::variant<CommandLine, CommandLineError> parse_command_line(
    const std::vector<std::string>& args);

// The usage in Japanese: the forms of the command, the options as the parser
// knows them, the exit statuses and the rater's columns, and examples.
std::string usage_text();

// The usage's parts as data, for the manual page and the completion for bash:
// drawn from the same tables as usage_text, so that none of them can show an
// option, a form or a status that the others do not.
struct UsageForm {
  std::string synopsis;            // "nuperika --rate [--jobs N] FILE..."
  std::vector<std::string> lines;  // what it does, in the usage's lines
};

struct OptionRow {
  std::string_view name;                  // "--jobs"
  std::string_view short_name;            // "-j", or empty
  std::string_view value;                 // what follows it, "N"; empty for a flag
  std::string_view help;                  // one line, as the usage shows it
  std::vector<std::string_view> choices;  // the words its value may be; empty when free
};

struct ExitStatusRow {
  int status;
  std::string_view meaning;
};

struct UsageExample {
  std::string command;  // as typed, "nuperika --rate 上級.txt"
  std::string meaning;  // what it does; the usage shows the command alone
};

std::vector<UsageForm> usage_forms();
std::vector<OptionRow> option_rows();
// What the usage says after the options: how a value may be joined to its option.
inline constexpr std::string_view joined_value_note = "--jobs=N のようにも書けます。";
extern const ExitStatusRow exit_status_rows[3];
std::vector<UsageExample> usage_examples();

// "ヌペリカ(C++版) Ver：B1"
std::string version_text();

}  // namespace nuperika
