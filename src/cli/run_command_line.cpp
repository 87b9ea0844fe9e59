#include "cli/run_command_line.hpp"

#include <variant>

#include "cli/command_line.hpp"
#include "cli/usage.hpp"
#include "common/exit_status.hpp"
#include "common/farewell.hpp"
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
      platform.errors.write(usage_error_text(*error));
    }
    return exit_bad_command_line;
  }
  const auto& line = std::get<CommandLine>(parsed);
  return line.front_end->run(platform, line, fresh_seed);
}

}  // namespace nuperika
