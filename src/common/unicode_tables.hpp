#pragma once

#include <array>

#include "common/unicode_table_sizes.hpp"

namespace nuperika {

// Zeros of the runs of ten decimal digits (category Nd), ascending; the digit
// of value v in a run is its zero + v.
extern const std::array<char32_t, decimal_digit_run_count> decimal_digit_zeros;

// Code points with the White_Space property, ascending.
extern const std::array<char32_t, white_space_count> white_space_code_points;

}  // namespace nuperika
