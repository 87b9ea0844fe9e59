#pragma once

#include <cstdint>

#include "common/grid.hpp"
#include "solver/search.hpp"

namespace nuperika::testing {

// The search as plainly as it can be read: recursive steps, the row, the column
// and the box scanned for every candidate. Slow, and only there to check the
// fast search, which must give the same status, count and grid.
SearchStatus reference_solve(Grid& grid, std::int64_t& backtracks);

}  // namespace nuperika::testing
