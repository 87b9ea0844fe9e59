#include "make/full_grid.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "solver/digit_masks.hpp"

namespace nuperika {

namespace {

constexpr int cell_count = grid_size * grid_size;

struct Filling {
  Grid grid{};
  // The cells still empty, as bits of cells 0..80.
  std::array<std::uint64_t, 2> empty_cells{~std::uint64_t{0},
                                           (std::uint64_t{1} << (cell_count - 64)) - 1};
  std::array<unsigned, grid_size> rows{};
  std::array<unsigned, grid_size> columns{};
  std::array<unsigned, grid_size> boxes{};

  static int box_of(int y, int x) { return (y / box_size) * box_size + x / box_size; }
  unsigned free_digits(int y, int x) const {
    return ~(rows[y] | columns[x] | boxes[box_of(y, x)]) & all_digits;
  }
  void flip(int y, int x, unsigned bit) {
    rows[y] ^= bit;
    columns[x] ^= bit;
    boxes[box_of(y, x)] ^= bit;
  }
};

// Fills the cell with the fewest candidates first, its candidates in random
// order: with that choice a dead end is rare and shallow, so a grid takes
// microseconds.
bool fill(Filling& filling, RandomStream& random, int empty) {
  if (empty == 0) return true;
  int best_y = -1;
  int best_x = -1;
  unsigned best = 0;
  int best_count = 10;
  // The empty cells in reading order; the first with the fewest candidates.
  for (int word = 0; word < 2 && best_count > 1; ++word) {
    for (std::uint64_t rest = filling.empty_cells[word]; rest != 0; rest &= rest - 1) {
      const int cell = 64 * word + std::countr_zero(rest);
      const int y = cell / grid_size;
      const int x = cell % grid_size;
      const unsigned free = filling.free_digits(y, x);
      const int count = digit_count[free];
      if (count >= best_count) continue;
      best_y = y;
      best_x = x;
      best = free;
      best_count = count;
      if (count <= 1) break;
    }
  }
  if (best_count == 0 || best_y < 0) return false;  // a dead end
  std::array<int, grid_size> digits{};
  int candidates = 0;
  for (unsigned rest = best; rest != 0; rest &= rest - 1)
    digits[candidates++] = std::countr_zero(rest);
  for (int i = candidates; i > 1; --i) {
    const unsigned j = random.below(static_cast<unsigned>(i));
    std::swap(digits[i - 1], digits[j]);
  }
  const int best_cell = best_y * grid_size + best_x;
  const std::uint64_t best_bit = std::uint64_t{1} << (best_cell % 64);
  filling.empty_cells[best_cell / 64] ^= best_bit;
  for (int i = 0; i < candidates; ++i) {
    const unsigned bit = 1u << digits[i];
    filling.grid[best_y][best_x] = digits[i];
    filling.flip(best_y, best_x, bit);
    if (fill(filling, random, empty - 1)) return true;
    filling.flip(best_y, best_x, bit);
  }
  filling.empty_cells[best_cell / 64] ^= best_bit;
  filling.grid[best_y][best_x] = 0;
  return false;
}

}  // namespace

Grid random_full_grid(RandomStream& random) {
  Filling filling;
  fill(filling, random, cell_count);
  return filling.grid;
}

}  // namespace nuperika
