#pragma once

#include "common/grid.hpp"

namespace nuperika::testing {

// The answer count as plainly as it can be read: every given checked by the
// placement rule, then recursive steps on the first empty cell in reading
// order, values 1 to 9. Slow, and only there to check count_answers, which
// must give the same number for every grid and bound.
int reference_count_answers(const Grid& grid, int bound);

}  // namespace nuperika::testing
