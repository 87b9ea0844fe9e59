#pragma once

// Whether a dug puzzle is lean, as the maker's digging promises: only the
// tests ask, to check the digging.

#include <vector>

#include "common/grid.hpp"
#include "make/digging.hpp"
#include "make/symmetry.hpp"

namespace nuperika::testing {

// Lean: no orbit of givens can be taken away, since each removal would lose
// the one answer, or be refused by the rule, or leave fewer givens than it keeps.
bool is_lean(const Grid& puzzle, const std::vector<Orbit>& orbits, const DigRule& rule);

}  // namespace nuperika::testing
