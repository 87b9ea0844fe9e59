#include "cli/run_command_line.hpp"

#include <variant>

#include "book/book_puzzles.hpp"
#include "cli/command_line.hpp"
#include "common/exit_status.hpp"
#include "common/farewell.hpp"
#include "common/message_text.hpp"
#include "make/make_puzzles.hpp"
#include "rate/rate_collection.hpp"
#include "rate/rate_screens.hpp"
#include "run/run_program.hpp"
#include "run/screens.hpp"

namespace nuperika {

int run_command_line(Platform& platform, const std::vector<std::string>& args,
                     const SeedSource& fresh_seed) {
  const std::variant<CommandLine, CommandLineError> parsed = parse_command_line(args);
  if (const auto* error = std::get_if<CommandLineError>(&parsed)) {
    if (error->several_puzzle_files > 0) {
      // Someone who dropped several files on the program sees why nothing happened.
      platform.console.write(several_puzzle_files_message(error->several_puzzle_files));
      confirm(platform.console, puzzle_file_prompt);
      goexit(platform.console, platform.pause);
    } else {
      platform.errors.write(message_line(error->message) + "\n" + usage_text());
    }
    return exit_bad_command_line;
  }
  const auto& line = std::get<CommandLine>(parsed);
  switch (line.mode) {
    case CommandLine::Mode::help:
      platform.console.write(usage_text());
      return exit_success;
    case CommandLine::Mode::version:
      platform.console.write(version_text());
      return exit_success;
    case CommandLine::Mode::rate:
      return rate_collections(platform, line.files, line.jobs);
    case CommandLine::Mode::make:
    case CommandLine::Mode::book: {
      if (line.mode == CommandLine::Mode::book && !line.book_of_made) {
        return book_collections(platform, line.book, line.files, line.jobs);
      }
      MakeRequest request = line.make;
      if (!request.seed_named) {
        request.seed = fresh_seed();
      }
      return line.book_of_made ? book_made_puzzles(platform, line.book, request, line.jobs)
                               : make_puzzles(platform, request, line.jobs);
    }
    case CommandLine::Mode::run:
      break;
  }
  return line.files.empty() ? run_program(platform) : run_program(platform, line.files.front());
}

}  // namespace nuperika
