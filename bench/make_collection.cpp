// Makes collections of puzzles to measure the rater on, the same on every run.
//
//   nuperika-make-collection hard COUNT < SEEDS
//       COUNT puzzles whose rating search takes back more than 5000 placements
//       (上級, マニア, or past the limit), each a seed puzzle (one a line, 81
//       characters) moved by the moves that keep a puzzle's answers.
//   nuperika-make-collection lines COUNT
//       COUNT lines as collections hold them: puzzles with a rating after them,
//       comments, blank lines and broken lines.

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "common/grid.hpp"
#include "puzzles.hpp"
#include "random_grids.hpp"
#include "solver/search.hpp"

namespace {

using nuperika::Grid;
using nuperika::testing::Draw;

constexpr std::int64_t hard_above = 5000;
constexpr std::uint32_t seed = 20261216;

int usage() {
  std::cerr << "usage: nuperika-make-collection hard COUNT < SEEDS\n"
               "       nuperika-make-collection lines COUNT\n";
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
  return usage();
}
