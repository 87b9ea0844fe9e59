#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/option.hpp"
#include "common/platform.hpp"

namespace nuperika {

// What ends the options: every argument after it is a file.
inline constexpr std::string_view end_of_options = "--";

// The options that choose no front end, in the order the usage lists them
// after the front ends' own; each front end names those it takes.
const std::vector<Option>& options();

// A word of the command line as the shell takes it: in double quotes when it
// holds a space or a sign the shell reads (see quoted_word), else as it is.
std::string shell_word(std::string_view text, CommandShell shell);
// Always in double quotes, as the command on a book's page 1 shows a title.
// For a POSIX shell with a backslash before " \ $ and `; for cmd.exe, quoted
// as a Windows program splits its command line (\" for ", and the backslashes
// before it doubled), with ^ before the signs cmd.exe would read where one of
// those quotes leaves it outside quotes.
std::string quoted_word(std::string_view text, CommandShell shell);

}  // namespace nuperika
