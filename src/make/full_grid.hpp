#pragma once

#include "common/grid.hpp"
#include "make/random_stream.hpp"

namespace nuperika {

// A full grid that keeps the rules, drawn from the stream: every digit of every
// cell comes from it, so the same stream gives the same grid on every build.
Grid random_full_grid(RandomStream& random);

}  // namespace nuperika
