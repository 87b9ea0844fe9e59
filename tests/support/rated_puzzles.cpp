#include "rated_puzzles.hpp"

#include <fstream>
#include <sstream>

#include "puzzles.hpp"

namespace nuperika::testing {

namespace {

bool starts_with_puzzle(const std::string& line) {
  if (line.size() < 81) return false;
  for (std::size_t i = 0; i < 81; ++i) {
    const char c = line[i];
    if (c != '.' && (c < '0' || c > '9')) return false;
  }
  return true;
}

int tenths(const std::string& value) { return static_cast<int>(std::stod(value) * 10 + 0.5); }

}  // namespace

std::vector<Grid> read_puzzle_lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<Grid> puzzles;
  std::string line;
  while (std::getline(in, line)) {
    if (starts_with_puzzle(line)) puzzles.push_back(grid_from(line.substr(0, 81)));
  }
  return puzzles;
}

std::vector<SeRated> read_se_rated(const std::string& path) {
  std::ifstream in(path);
  std::vector<SeRated> rated;
  std::string line;
  while (std::getline(in, line)) {
    if (!starts_with_puzzle(line)) continue;
    std::istringstream fields(line);
    std::string puzzle, er, ep, ed, technique;
    std::getline(fields, puzzle, '\t');
    std::getline(fields, er, '\t');
    std::getline(fields, ep, '\t');
    std::getline(fields, ed, '\t');
    std::getline(fields, technique);
    if (!technique.empty() && technique.back() == '\r') technique.pop_back();
    rated.push_back({grid_from(puzzle), tenths(er), tenths(ep), tenths(ed), technique});
  }
  return rated;
}

std::string test_data(const std::string& name) {
  return std::string(NUPERIKA_TEST_DATA) + "/" + name;
}

}  // namespace nuperika::testing
