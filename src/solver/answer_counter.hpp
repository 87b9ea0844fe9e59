#pragma once

#include <span>

#include "common/grid.hpp"
#include "solver/digit_planes.hpp"
#include "solver/digit_swap.hpp"

namespace nuperika {

// How many answers the puzzle has, counted no further than `bound`:
// min(answers, bound), so a bound of 2 tells none, one and more than one apart.
// An answer fills every empty cell (0) with a digit so that no row, column or
// box holds a digit twice, and keeps every given; givens that already clash
// leave none. A cell outside 0..9 counts as filled and blocks nothing, as in
// the search. A bound of 0 or less gives 0.
//
// When `first_answer` is given and there is an answer, it receives the first
// one found: the answer, when there is only one. Its givens are the grid's,
// values outside 1..9 included.
//
// It stands apart from the rating search: its own order of cells and values,
// nothing counted towards the rating, and it is fast on the puzzles that take
// the search longest.
int count_answers(const Grid& grid, int bound, Grid* first_answer = nullptr);

// What the checks of one digging keep between them: the digit swaps of its
// answer, worked out once, and its givens by digit. It is told of each cell
// the digging empties and each it fills again, and keeps a reference to the
// answer, which must outlive it.
class DiggingChecks {
 public:
  explicit DiggingChecks(const Grid& answer);  // every cell filled
  // Told of the puzzle's empty cells at once, not one by one: the digging
  // never builds it so, but the tests check the kept-up form against it.
  DiggingChecks(const Grid& answer, const Grid& puzzle);

  void empty(int cell);
  void fill(int cell);

  // Whether `puzzle`, whose empty cells it was told of, has an answer other
  // than `answer`, for a puzzle made from one whose only answer is `answer` by
  // emptying `cells` (0..80 in reading order; a cell may be named twice):
  // count_answers(puzzle, 2) == 2 then, and anything when the puzzle was not
  // made so. Any other answer differs from `answer` in one of those cells,
  // which narrows the search for it: the digging's checks cost well under half
  // of what the count costs them.
  bool has_another_answer(const Grid& puzzle, std::span<const int> cells) const;

 private:
  const Grid& answer_;
  DigitSwap swap_;
  planes::Givens givens_;
};

}  // namespace nuperika
