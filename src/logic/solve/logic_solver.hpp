#pragma once

#include <optional>
#include <vector>

#include "common/grid.hpp"
#include "logic/board/candidate_board.hpp"
#include "logic/board/step.hpp"
#include "logic/board/technique.hpp"

namespace nuperika {

// The next step a person takes on the board: the techniques tried in their
// order, the first that applies anywhere giving it (all the chains as one);
// nothing when none applies.
std::optional<Step> next_step(const CandidateBoard& board);

// Places the step's digits and takes away its eliminations.
void apply_step(CandidateBoard& board, const Step& step);

// The SE rating of a solve: ER, the highest value of any step; EP, the highest
// up to and including the first step that places a digit; ED, the first
// step's value. All in tenths, 0 when no step was taken.
struct LogicRating {
  int er_tenths = 0;
  int ep_tenths = 0;
  int ed_tenths = 0;
  Technique er_technique = Technique::full_house;  // the first step of ER's value
};

// What solving by technique gave: every step in order, whether it solved the
// puzzle, the rating and the board it ended on. When it stops unsolved the
// rating is unknown: at least ER as taken, and at least 7.5.
struct LogicSolve {
  std::vector<Step> steps;
  bool solved = false;
  LogicRating rating;
  CandidateBoard board;
};

// Solves from the puzzle's givens, step by step, until it is solved or no
// technique applies. The givens must keep the placement rule.
LogicSolve solve_by_logic(const Grid& puzzle);
// The same from a board already worked on.
LogicSolve solve_by_logic(const CandidateBoard& board);

// Whether the puzzle was full from the start: solved with no step taken, it
// has no rating (every step is worth 1.0 or more), and nothing to show for one.
inline bool nothing_to_solve(const LogicSolve& solve) {
  return solve.solved && solve.rating.er_tenths == 0;
}

// The same solve without its steps (`steps` left empty): the rating, whether
// it solved the puzzle and the board, for the rater, which keeps no more.
LogicSolve rate_by_logic(const Grid& puzzle);

// The same, stopping unsolved before any step above `most_tenths`: the rows
// are tried in the order of their values, which never fall, so a puzzle it
// solves has the steps solve_by_logic takes, and one it cannot an ER above
// `most_tenths` or unknown. The maker asks no more of a puzzle of a band.
LogicSolve solve_by_logic_up_to(const Grid& puzzle, int most_tenths);

}  // namespace nuperika
