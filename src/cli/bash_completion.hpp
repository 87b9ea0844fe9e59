#pragma once

#include <string>

namespace nuperika {

// The completion of nuperika for bash, on bash-completion's helpers, drawn from
// the option table: its options after a "-", the words a value may be after
// its option (the levels after --make), nothing after a free value such as a
// number, and file names anywhere else.
std::string bash_completion_text();

}  // namespace nuperika
