#include "cli/remake_command.hpp"

#include <algorithm>

#include "cli/command_line.hpp"
#include "cli/options.hpp"

namespace nuperika {

namespace {

void append(std::string& command, const Option& option, const CommandLine& line,
            CommandShell shell) {
  if (!option.shown) return;
  const std::optional<std::string> value = option.shown(line);
  if (!value) return;
  command += ' ';
  command += option.name;
  if (value->empty() && !option.shown_quoted) return;
  command += ' ';
  command += option.shown_quoted ? quoted_word(*value, shell) : shell_word(*value, shell);
}

}  // namespace

std::string remake_command(const CommandLine& line, CommandShell shell) {
  std::string command = "nuperika";
  const FrontEnd& front_end = *line.front_end;
  for (const std::string_view name : front_end.choosers()) {
    for (const FrontEnd& chooser : front_ends()) {
      if (chooser.option.name == name) append(command, chooser.option, line, shell);
    }
  }
  for (const Option& option : options()) {
    if (front_end.takes_option(option.name)) append(command, option, line, shell);
  }
  const bool dashed = std::any_of(line.files.begin(), line.files.end(), [](const std::string& f) {
    return f.size() > 1 && f.front() == '-';
  });
  // Appended piece by piece: GCC 12 warns falsely on a literal + a string.
  if (dashed) {
    command += ' ';
    command += end_of_options;
  }
  for (const std::string& file : line.files) {
    command += ' ';
    command += shell_word(file, shell);
  }
  return command;
}

}  // namespace nuperika
