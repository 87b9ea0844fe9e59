#pragma once

#include <string>

#include "rating/rating.hpp"

namespace nuperika {

// "42": the trial coefficient with no decimals, as every text shows it.
std::string coefficient_text(double ebacktracks);

// The level, time and coefficient lines as the console shows them.
std::string rating_console_lines(const Rating& rating);

// The same three items as the result file holds them: no ideographic space
// before the labels, no space after the colons, no line break at the end.
std::string rating_file_lines(const Rating& rating);

}  // namespace nuperika
