#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "book/book_puzzles.hpp"
#include "cli/front_end.hpp"
#include "make/puzzle_maker.hpp"

namespace nuperika {

inline constexpr unsigned max_jobs = 256;
inline constexpr std::size_t max_make_count = 1000000;

// What the arguments ask for. Without arguments the run solves Solq.txt. The
// options write straight into the request of the front end that takes them.
struct CommandLine {
  const FrontEnd* front_end = nullptr;  // of front_ends(), the one chosen
  // The files in order: the run's puzzle file, when one is named; the
  // collections, "-" for standard input.
  std::vector<std::string> files;
  unsigned jobs = 0;   // worker threads, 0 for one per processor
  bool logic = false;  // the rater's columns of the rating by technique
  MakeRequest make;    // what to make; a seed not named is drawn later
  BookRequest book;    // how to lay out a book
};

// Arguments that ask for nothing the program does. Several puzzle files are
// what a user of Explorer gives by dropping several files at once, so the run
// shows that on the console like its other stops; anything else is a usage error.
struct CommandLineError {
  std::string message;                   // a usage error: one line, without a line end
  std::size_t several_puzzle_files = 0;  // or how many puzzle files were named
  // The front ends the arguments were reaching for, whose forms the usage
  // error shows; none when that is not clear.
  std::vector<const FrontEnd*> reached{};
};

// The arguments after the program's name, as UTF-8.
std::variant<CommandLine, CommandLineError> parse_command_line(
    const std::vector<std::string>& args);

}  // namespace nuperika
