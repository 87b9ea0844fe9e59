#pragma once

#include <string_view>
#include <vector>

#include "cli/option.hpp"

namespace nuperika {

// What ends the options: every argument after it is a file.
inline constexpr std::string_view end_of_options = "--";

// The options that choose no front end, in the order the usage lists them
// after the front ends' own; each front end names those it takes.
const std::vector<Option>& options();

}  // namespace nuperika
