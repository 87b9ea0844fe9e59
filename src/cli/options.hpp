#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/option.hpp"

namespace nuperika {

// What ends the options: every argument after it is a file.
inline constexpr std::string_view end_of_options = "--";

// The options that choose no front end, in the order the usage lists them
// after the front ends' own; each front end names those it takes.
const std::vector<Option>& options();

// A word of the command line as a shell takes it: in double quotes, with a
// backslash before " \ $ and `, when it holds a space or a sign a shell reads.
std::string shell_word(std::string_view text);
// Always in double quotes, as the command on a book's page 1 shows a title.
std::string double_quoted(std::string_view text);

}  // namespace nuperika
