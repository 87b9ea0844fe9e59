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

// "ヌペリカ(C++版) Ver：B1"
std::string version_text();

}  // namespace nuperika
