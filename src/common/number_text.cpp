#include "common/number_text.hpp"

#include <array>
#include <charconv>

namespace nuperika {

namespace {

constexpr int time_decimals = 3;

}  // namespace

std::string format_fixed(double value, int decimals) {
  // Enough for any double in fixed form with a few decimals.
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  return {buffer.data(), result.ptr};
}

std::string seconds_text(double seconds) { return format_fixed(seconds, time_decimals); }

}  // namespace nuperika
