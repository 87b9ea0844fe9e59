/*
 * Tries each orbit of givens alone on a fresh copy of the puzzle, and finds the puzzle not lean at
 * the first one that could go.
 */
#include "lean_puzzle.hpp"

#include "solver/answer_counter.hpp"

namespace nuperika::testing {

namespace {

int& at(Grid& grid, int cell) { return grid[cell / grid_size][cell % grid_size]; }
int at(const Grid& grid, int cell) { return grid[cell / grid_size][cell % grid_size]; }

}  // namespace

bool is_lean(const Grid& puzzle, const std::vector<Orbit>& orbits, const DigRule& rule) {
  const int givens = given_count(puzzle);
  for (const Orbit& orbit : orbits) {
    // The first cell speaks for its whole orbit: a zero there means nothing to take away.
    if (at(puzzle, orbit.cells[0]) == 0) continue;
    // With 24 givens, an orbit of 4 and a least of 21, 20 would remain, so the orbit must stay.
    if (givens - orbit.size < rule.least_givens) continue;
    Grid dug = puzzle;
    for (int k = 0; k < orbit.size; ++k) at(dug, orbit.cells[k]) = 0;
    // Counted whole: the check knows no answer to start from.
    if (count_answers(dug, 2) == 1 && rule.may_stand(dug)) return false;
  }
  return true;
}

}  // namespace nuperika::testing
