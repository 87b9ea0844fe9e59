#include "solver/search.hpp"

#include <array>
#include <bit>

namespace nuperika {

namespace {

constexpr int cell_count = grid_size * grid_size;
constexpr unsigned all_digits = 0x3FEu;  // bits 1..9

constexpr int box_of(int y, int x) { return (y / box_size) * box_size + x / box_size; }

// Digits present in each row, column and box, as bit masks. Placing or taking
// back a value updates all three, so a candidate test is one AND.
class DigitMasks {
 public:
  explicit DigitMasks(const Grid& grid) {
    for (int y = 0; y < grid_size; ++y) {
      for (int x = 0; x < grid_size; ++x) {
        const int value = grid[y][x];
        if (value >= 1 && value <= 9) {
          set(y, x, 1u << value);
        }
      }
    }
  }

  unsigned free_digits(int y, int x) const {
    return ~(rows_[y] | columns_[x] | boxes_[box_of(y, x)]) & all_digits;
  }

  void place(int y, int x, int value) { set(y, x, 1u << value); }

  // A value is only ever placed where its digit is absent from the row, the
  // column and the box, so taking it back clears the bit in all three, even when
  // the givens repeat a digit elsewhere.
  void take_back(int y, int x, int value) {
    const unsigned bit = 1u << value;
    rows_[y] &= ~bit;
    columns_[x] &= ~bit;
    boxes_[box_of(y, x)] &= ~bit;
  }

 private:
  void set(int y, int x, unsigned bit) {
    rows_[y] |= bit;
    columns_[x] |= bit;
    boxes_[box_of(y, x)] |= bit;
  }

  std::array<unsigned, grid_size> rows_{};
  std::array<unsigned, grid_size> columns_{};
  std::array<unsigned, grid_size> boxes_{};
};

}  // namespace

SearchStatus solve_sudoku(Grid& grid, std::int64_t& backtracks) {
  DigitMasks masks(grid);

  // The empty cells in reading order. The search fills them in this order and
  // empties them in reverse, so at depth d the first empty cell is always the d-th.
  std::array<int, cell_count> empty_y{};
  std::array<int, cell_count> empty_x{};
  int empty_count = 0;
  for (int y = 0; y < grid_size; ++y) {
    for (int x = 0; x < grid_size; ++x) {
      if (grid[y][x] == 0) {
        empty_y[empty_count] = y;
        empty_x[empty_count] = x;
        ++empty_count;
      }
    }
  }

  // untried[d]: the candidates of the step at depth d not yet placed. They are
  // fixed when the step starts, because everything beneath is taken back before
  // the step tries its next value.
  std::array<unsigned, cell_count + 1> untried{};
  int depth = 0;
  for (;;) {
    // A search step starts at `depth`.
    if (backtracks > backtrack_limit) {
      return SearchStatus::limit;
    }
    if (depth == empty_count) {
      return SearchStatus::solved;
    }
    untried[depth] = masks.free_digits(empty_y[depth], empty_x[depth]);

    // A step without candidates left fails; its parent takes its value back.
    while (untried[depth] == 0) {
      if (depth == 0) {
        return SearchStatus::no_solution;
      }
      --depth;
      int& cell = grid[empty_y[depth]][empty_x[depth]];
      masks.take_back(empty_y[depth], empty_x[depth], cell);
      cell = 0;
      ++backtracks;
    }

    const int value = std::countr_zero(untried[depth]);
    untried[depth] &= untried[depth] - 1;
    grid[empty_y[depth]][empty_x[depth]] = value;
    masks.place(empty_y[depth], empty_x[depth], value);
    ++depth;
  }
}

}  // namespace nuperika
