#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/option.hpp"
#include "common/platform.hpp"

namespace nuperika {

struct CommandLine;

// Where the maker's seed comes from when the command line names none: the
// machine's randomness in the program, a fixed seed in a test.
using SeedSource = std::function<std::uint64_t()>;

// What a front end reads besides its options.
enum class FrontEndFiles {
  none,         // nothing
  puzzle_file,  // one puzzle file at most, Solq.txt when none is named
  collections,  // one collection or more, "-" for standard input
};

// A form of the command in the usage: what follows the options, and what it does.
struct FrontEndForm {
  std::string files;               // "", "FILE", "FILE..."
  std::vector<std::string> lines;  // in the usage's lines
};

// One thing the program does, as the command line chooses it: the parser,
// the usage, the manual page, the completion and the dispatch all read it.
struct FrontEnd {
  // The option that chooses it, listed in the usage before the options it
  // alone takes. Its name is empty for the run, which no option chooses, and
  // for a front end that the options of others choose together.
  Option option{};
  std::vector<std::string_view> chosen_together{};  // those options: "--make", "--book"
  // Whatever else is given, it answers alone: --help, --version. It has no
  // form of its own and takes nothing.
  bool answers_alone = false;
  std::vector<std::string_view> takes{};  // the options of the table it takes, by name
  FrontEndFiles files = FrontEndFiles::none;
  std::string without_files{};  // collections: the message when none is named
  std::vector<FrontEndForm> forms{};
  // Does it; returns the exit status.
  int (*run)(Platform&, const CommandLine&, const SeedSource&) = nullptr;

  // The options that choose it, in the order its forms show them; none for the run.
  std::vector<std::string_view> choosers() const;
  bool takes_option(std::string_view name) const;
};

// Every front end, in the order the usage shows them.
const std::vector<FrontEnd>& front_ends();

// "--rate か --make か --book": the options that choose, each alone, a front
// end that takes the option named.
std::string takers_text(std::string_view option);

}  // namespace nuperika
