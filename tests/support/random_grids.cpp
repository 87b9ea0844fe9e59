#include "random_grids.hpp"

#include <array>

#include "puzzles.hpp"

namespace nuperika::testing {

Grid transformed(const Grid& base, Draw& draw) {
  std::array<int, 9> relabel{1, 2, 3, 4, 5, 6, 7, 8, 9};
  draw.shuffle(relabel);
  std::array<int, 10> digit{0};
  for (int d = 1; d <= 9; ++d) digit[d] = relabel[d - 1];
  const auto order = [&draw] {
    std::array<int, 3> bands{0, 1, 2};
    draw.shuffle(bands);
    std::array<int, 9> lines{};
    for (int band = 0; band < 3; ++band) {
      std::array<int, 3> within{0, 1, 2};
      draw.shuffle(within);
      for (int k = 0; k < 3; ++k) lines[band * 3 + k] = bands[band] * 3 + within[k];
    }
    return lines;
  };
  const std::array<int, 9> rows = order();
  const std::array<int, 9> columns = order();
  const bool transpose = draw.below(2) == 1;
  Grid grid{};
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      const int value = transpose ? base[columns[x]][rows[y]] : base[rows[y]][columns[x]];
      grid[y][x] = digit[value];
    }
  }
  return grid;
}

Grid random_solved_grid(Draw& draw) { return transformed(grid_from(typical_answer), draw); }

void empty_cells(Grid& grid, int count, Draw& draw) {
  std::array<int, 81> cells{};
  for (int i = 0; i < 81; ++i) cells[i] = i;
  draw.shuffle(cells);
  for (int i = 0; i < count; ++i) grid[cells[i] / 9][cells[i] % 9] = 0;
}

}  // namespace nuperika::testing
