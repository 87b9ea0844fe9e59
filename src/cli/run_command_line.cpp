#include "cli/run_command_line.hpp"

#include <thread>
#include <variant>

#include "common/farewell.hpp"
#include "cli/command_line.hpp"
#include "rate/rate_collection.hpp"
#include "rate/rate_screens.hpp"
#include "run/run_program.hpp"
#include "run/screens.hpp"

namespace nuperika {

namespace {

constexpr int bad_command_line_status = 2;

unsigned jobs_for(unsigned asked) {
  if (asked > 0) return asked;
  const unsigned hardware = std::thread::hardware_concurrency();
  return hardware > 0 ? hardware : 1;
}

}  // namespace

int run_command_line(Platform& platform, const std::vector<std::string>& args) {
  const std::variant<CommandLine, CommandLineError> parsed = parse_command_line(args);
  if (const auto* error = std::get_if<CommandLineError>(&parsed)) {
    if (error->several_puzzle_files > 0) {
      // Someone who dropped several files on the program sees why nothing happened.
      platform.console.write(several_puzzle_files_message(error->several_puzzle_files));
      confirm(platform.console, puzzle_file_prompt);
      goexit(platform.console, platform.pause);
    } else {
      platform.errors.write(usage_error_message(error->message) + "\n" + usage_text());
    }
    return bad_command_line_status;
  }
  const auto& line = std::get<CommandLine>(parsed);
  switch (line.mode) {
    case CommandLine::Mode::help:
      platform.console.write(usage_text());
      return 0;
    case CommandLine::Mode::version:
      platform.console.write(version_text());
      return 0;
    case CommandLine::Mode::rate:
      return rate_collections(platform, {line.files, jobs_for(line.jobs)});
    case CommandLine::Mode::run:
      break;
  }
  return line.puzzle_file.empty() ? run_program(platform) : run_program(platform, line.puzzle_file);
}

}  // namespace nuperika
