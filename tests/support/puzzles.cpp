#include "puzzles.hpp"

#include <stdexcept>

namespace nuperika::testing {

Grid grid_from(std::string_view compact) {
  if (compact.size() != 81) throw std::invalid_argument("a grid needs 81 cells");
  Grid grid{};
  for (std::size_t i = 0; i < compact.size(); ++i) {
    grid[i / 9][i % 9] = compact[i] == '.' ? 0 : compact[i] - '0';
  }
  return grid;
}

std::string compact_text(const Grid& grid) {
  std::string text;
  for (const Row& row : grid) {
    for (const int cell : row) text += cell == 0 ? '.' : static_cast<char>('0' + cell);
  }
  return text;
}

}  // namespace nuperika::testing
