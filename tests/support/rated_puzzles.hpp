#pragma once

// The collections of tests/data: puzzles one a line, and SE's ratings of se-rated.txt.

#include <string>
#include <vector>

#include "common/grid.hpp"

namespace nuperika::testing {

// Every line of the file that starts with 81 cells of digits and '.'.
std::vector<Grid> read_puzzle_lines(const std::string& path);

struct SeRated {
  Grid puzzle;
  int er_tenths;
  int ep_tenths;
  int ed_tenths;
  std::string technique;  // as Sudoku Explainer names the step that gives ER
};

std::vector<SeRated> read_se_rated(const std::string& path);

// The file's path in tests/data.
std::string test_data(const std::string& name);

}  // namespace nuperika::testing
