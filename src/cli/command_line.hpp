#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "book/book_puzzles.hpp"
#include "make/puzzle_maker.hpp"

namespace nuperika {

inline constexpr unsigned max_jobs = 256;
inline constexpr std::size_t max_make_count = 1000000;

// What the arguments ask for. Without arguments the run solves Solq.txt. The
// options write straight into the request of the front end that takes them.
struct CommandLine {
  enum class Mode { run, rate, make, book, help, version };
  Mode mode = Mode::run;
  // run: the puzzle file, when one is named; rate, book: the collections in
  // order, "-" for standard input.
  std::vector<std::string> files;
  unsigned jobs = 0;          // rate, make, book: worker threads, 0 for one per processor
  MakeRequest make;           // make: what to make; a seed not named is drawn later
  BookRequest book;           // book: how to lay it out
  bool book_of_made = false;  // book: of the maker's puzzles, not of the files
};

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
  bool value_optional;                    // "--symmetric[=KIND]": the value may be left out
  std::string help;                       // as the usage shows it, before it is wrapped
  std::vector<std::string_view> choices;  // the words its value may be; empty when free
};

struct ExitStatusRow {
  int status;
  std::vector<std::string_view> lines;  // what it means, in the usage's lines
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
