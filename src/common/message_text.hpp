#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nuperika {

// What the tools without a console dialogue (the rater, the maker) write on
// standard error alike.

// "nuperika: " and the message, with a line end.
std::string message_line(std::string_view message);

// Standard output could not be written (a full disk), so the work stopped.
std::string output_failure_reason();

// A row of a summary: the label on the left, the value right-aligned after
// it, so that the figures of one summary stand in one column.
std::string summary_row(std::string_view label, std::string_view value);
std::string summary_row(std::string_view label, std::size_t count);

// The last lines of a summary: the time taken and how many a second.
std::string time_and_rate_lines(std::size_t count, double seconds);

}  // namespace nuperika
