#pragma once

#include <optional>
#include <string>

#include "make/puzzle_maker.hpp"

namespace nuperika {

// Why no puzzle can meet the request, for an aim the maker would otherwise
// search for in vain until its tries run out: a technique whose value cannot
// lie in the band of SE asked, or that never gives the ER of a lean puzzle;
// a band of backtracks too narrow, high up, for the search to reach; a band
// of givens of nothing but givens. Nothing when the aim may be met.
std::optional<std::string> impossible_aim(const MakeRequest& request);

}  // namespace nuperika
