#pragma once

#include "common/platform.hpp"
#include "make/puzzle_maker.hpp"

namespace nuperika {

// Writes the request's puzzles on the console's output, one line of 81
// characters each, in the order of their streams, on `jobs` worker threads
// (0: one per processor); messages, progress and the summary on standard
// error. No prompt, no pause. Returns 0, or 1 when a puzzle could not be made
// within its tries (the puzzles before it are written) or the output could
// not be written (which stops it at once, as it stops the rater).
int make_puzzles(Platform& platform, const MakeRequest& request, unsigned jobs);

}  // namespace nuperika
