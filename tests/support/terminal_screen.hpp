#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nuperika::testing {

// What a terminal shows after the bytes: a carriage return goes back to the
// line's start and what follows overwrites it, a line feed starts a new line;
// a wide character takes two columns. Each line without its trailing blanks.
std::vector<std::string> terminal_lines(std::string_view bytes);

// The lines of a text, without their line ends.
std::vector<std::string> lines_of(std::string_view text);

}  // namespace nuperika::testing
