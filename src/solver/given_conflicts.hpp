#pragma once

#include <optional>

#include "common/grid.hpp"

namespace nuperika {

// Two givens with the same digit in one row, column or box: `first` comes before
// `second` in reading order.
struct GivenConflict {
  CellPosition first;
  CellPosition second;
  int digit;
};

// The clash whose later cell comes first in reading order, and for that cell the
// earliest partner; nothing when the givens keep the rule.
std::optional<GivenConflict> find_given_conflict(const Grid& grid);

}  // namespace nuperika
