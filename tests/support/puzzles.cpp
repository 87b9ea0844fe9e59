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

std::optional<Grid> with_a_rectangle_emptied(Grid answer) {
  const auto at = [&](int r, int c) -> int& {
    return answer[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  };
  for (int r1 = 0; r1 < 9; ++r1) {
    for (int r2 = r1 + 1; r2 < 9 && r2 / 3 == r1 / 3; ++r2) {
      for (int c1 = 0; c1 < 9; ++c1) {
        for (int c2 = (c1 / 3 + 1) * 3; c2 < 9; ++c2) {
          if (at(r1, c1) != at(r2, c2) || at(r1, c2) != at(r2, c1)) continue;
          at(r1, c1) = at(r1, c2) = at(r2, c1) = at(r2, c2) = 0;
          return answer;
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace nuperika::testing
