#pragma once

#include <string>

namespace nuperika {

// Fixed-point form rounded to nearest, an exact tie of the stored double going
// to the even digit, the same on every platform.
std::string format_fixed(double value, int decimals);

// "1.234": seconds as every screen and the report show them.
std::string seconds_text(double seconds);

}  // namespace nuperika
