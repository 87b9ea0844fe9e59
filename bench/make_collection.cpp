// Makes collections of puzzles to measure the rater on, the same on every run.
//
//   nuperika-make-collection hard COUNT < SEEDS
//       COUNT puzzles whose rating search takes back more than 5000 placements
//       (上級, マニア, or past the limit), each a seed puzzle (one a line, 81
//       characters) moved by the moves that keep a puzzle's answers.
//   nuperika-make-collection lines COUNT
//       COUNT lines as collections hold them: puzzles with a rating after them,
//       comments, blank lines and broken lines.
//   nuperika-make-collection stress COUNT < PUZZLES17
//       COUNT puzzles to try the answer count on, none of them with clashing
//       givens: first the sparse puzzle that once took it longest, then three
//       quarters made from the puzzles of 17 givens (one a line; other lines are
//       skipped), each moved, with one to three givens taken away and up to three
//       added, for half of them digits of the puzzle's answer and for the other
//       half any digits that fit, and a quarter of 8 to 30 givens placed at
//       random where they fit. Taking a given from a puzzle of 17 leaves many
//       answers; adding digits of the answer may leave one again, and digits
//       that merely fit often leave none.

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "common/grid.hpp"
#include "placement_rule.hpp"
#include "puzzles.hpp"
#include "random_grids.hpp"
#include "solver/answer_counter.hpp"
#include "solver/search.hpp"

namespace {

using nuperika::Grid;
using nuperika::testing::Draw;

constexpr std::int64_t hard_above = 5000;
constexpr std::uint32_t seed = 20261216;

int usage() {
  std::cerr << "usage: nuperika-make-collection hard COUNT < SEEDS\n"
               "       nuperika-make-collection lines COUNT\n"
               "       nuperika-make-collection stress COUNT < PUZZLES17\n";
  return 2;
}

int make_hard(long count) {
  std::vector<Grid> seeds;
  for (std::string line; std::getline(std::cin, line);) {
    if (line.size() == 81) seeds.push_back(nuperika::testing::grid_from(line));
  }
  if (seeds.empty()) return usage();
  Draw draw(seed);
  for (long made = 0; made < count;) {
    const Grid puzzle =
        nuperika::testing::transformed(seeds[draw.below(static_cast<int>(seeds.size()))], draw);
    Grid grid = puzzle;
    std::int64_t backtracks = 0;
    nuperika::solve_sudoku(grid, backtracks);
    if (backtracks <= hard_above) continue;
    std::cout << nuperika::compact_text(puzzle) << '\n';
    ++made;
  }
  return 0;
}

int make_lines(long count) {
  Draw draw(seed);
  const Grid typical = nuperika::testing::grid_from(nuperika::testing::typical_puzzle);
  for (long i = 0; i < count; ++i) {
    const int kind = draw.below(20);
    if (kind == 0) {
      std::cout << "# part " << i / 1000 << '\n';
    } else if (kind == 1) {
      std::cout << '\n';
    } else if (kind == 2) {
      std::cout << nuperika::compact_text(typical).substr(0, 80) << '\n';
    } else {
      std::cout << nuperika::compact_text(nuperika::testing::transformed(typical, draw))
                << " rated " << kind << '\n';
    }
  }
  return 0;
}

// Puts a digit that fits into an empty cell drawn at random; false when the
// drawn cell is filled or no digit fits there.
bool add_given(Grid& grid, Draw& draw) {
  const int y = draw.below(9);
  const int x = draw.below(9);
  if (grid[y][x] != 0) return false;
  const int first = draw.below(9);
  for (int k = 0; k < 9; ++k) {
    const int value = 1 + (first + k) % 9;
    if (nuperika::testing::is_valid(grid, y, x, value)) {
      grid[y][x] = value;
      return true;
    }
  }
  return false;
}

// The digit of the answer at an empty cell of a puzzle with one answer: the one
// digit there that leaves an answer.
int answer_digit(const Grid& puzzle, int y, int x) {
  for (int value = 1; value <= 9; ++value) {
    if (!nuperika::testing::is_valid(puzzle, y, x, value)) continue;
    Grid trial = puzzle;
    trial[y][x] = value;
    if (nuperika::count_answers(trial, 1) == 1) return value;
  }
  return 0;
}

Grid stress_variant(const Grid& seed_puzzle, Draw& draw) {
  const Grid moved = nuperika::testing::transformed(seed_puzzle, draw);
  Grid grid = moved;
  for (int taken = 0, take = 1 + draw.below(3); taken < take;) {
    int& cell = grid[draw.below(9)][draw.below(9)];
    if (cell == 0) continue;
    cell = 0;
    ++taken;
  }
  const bool from_answer = draw.below(2) == 0;
  for (int added = 0, add = draw.below(4); added < add;) {
    if (!from_answer) {
      if (add_given(grid, draw)) ++added;
      continue;
    }
    const int y = draw.below(9);
    const int x = draw.below(9);
    if (grid[y][x] != 0) continue;
    grid[y][x] = moved[y][x] != 0 ? moved[y][x] : answer_digit(moved, y, x);
    ++added;
  }
  return grid;
}

Grid stress_random(Draw& draw) {
  Grid grid{};
  for (int added = 0, add = 8 + draw.below(23); added < add;) {
    if (add_given(grid, draw)) ++added;
  }
  return grid;
}

int make_stress(long count) {
  std::vector<Grid> seeds;
  for (std::string line; std::getline(std::cin, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() == 81 && line.front() != '#') {
      seeds.push_back(nuperika::testing::grid_from(line));
    }
  }
  if (seeds.empty()) return usage();
  Draw draw(seed);
  for (long made = 0; made < count; ++made) {
    if (made == 0) {
      std::cout << nuperika::testing::sparse_puzzle << '\n';
    } else if (draw.below(4) != 0) {
      const Grid& base = seeds[draw.below(static_cast<int>(seeds.size()))];
      std::cout << nuperika::compact_text(stress_variant(base, draw)) << '\n';
    } else {
      std::cout << nuperika::compact_text(stress_random(draw)) << '\n';
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return usage();
  const std::string what = argv[1];
  long count = 0;
  try {
    count = std::stol(argv[2]);
  } catch (const std::exception&) {
    return usage();
  }
  if (what == "hard") return make_hard(count);
  if (what == "lines") return make_lines(count);
  if (what == "stress") return make_stress(count);
  return usage();
}
