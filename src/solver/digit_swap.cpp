#include "solver/digit_swap.hpp"

#include <bit>

namespace nuperika {

namespace {

constexpr int cell_count = grid_size * grid_size;
constexpr unsigned all_rows = (1u << grid_size) - 1;

}  // namespace

DigitSwap::DigitSwap(const Grid& answer) {
  // Where each digit stands in each row, and in which row it stands in each
  // column and each box.
  std::array<std::array<std::uint8_t, grid_size>, 10> column_in_row{};
  std::array<std::array<std::uint8_t, grid_size>, 10> row_in_column{};
  std::array<std::array<std::uint8_t, grid_size>, 10> row_in_box{};
  // The rows, columns and boxes each digit was seen in, as bits 0..26.
  std::array<std::uint32_t, 10> seen{};
  for (int y = 0; y < grid_size; ++y) {
    for (int x = 0; x < grid_size; ++x) {
      const int digit = answer[y][x];
      const std::uint32_t units = 1u << y | 1u << (grid_size + x) |
                                  1u << (2 * grid_size + (y / box_size) * box_size + x / box_size);
      if (digit < 1 || digit > 9 || (seen[digit] & units) != 0) {
        digit_.fill(0);  // not an answer: no set is known
        return;
      }
      seen[digit] |= units;
      digit_[y * grid_size + x] = static_cast<std::uint8_t>(digit);
      column_in_row[digit][y] = static_cast<std::uint8_t>(x);
      row_in_column[digit][x] = static_cast<std::uint8_t>(y);
      row_in_box[digit][(y / box_size) * box_size + x / box_size] = static_cast<std::uint8_t>(y);
    }
  }
  for (int first = 1; first <= 9; ++first) {
    for (int second = first + 1; second <= 9; ++second) {
      // Trading the two digits in a row's cells takes the other digit's cells
      // in the columns and boxes of those two, and with them their rows.
      std::array<unsigned, grid_size> brings{};
      for (int y = 0; y < grid_size; ++y) {
        const int x1 = column_in_row[first][y];
        const int x2 = column_in_row[second][y];
        const int band = (y / box_size) * box_size;
        brings[y] = 1u << y | 1u << row_in_column[second][x1] | 1u << row_in_column[first][x2] |
                    1u << row_in_box[second][band + x1 / box_size] |
                    1u << row_in_box[first][band + x2 / box_size];
      }
      std::array<std::uint16_t, grid_size>& forward = trading_rows_[first][second];
      unsigned done = 0;
      for (int y = 0; y < grid_size; ++y) {
        if ((done >> y & 1u) != 0) continue;
        unsigned rows = 1u << y;
        for (unsigned grown = 0; grown != rows;) {
          grown = rows;
          for (unsigned rest = grown; rest != 0; rest &= rest - 1) {
            rows |= brings[static_cast<std::size_t>(std::countr_zero(rest))];
          }
        }
        for (unsigned rest = rows; rest != 0; rest &= rest - 1) {
          forward[static_cast<std::size_t>(std::countr_zero(rest))] =
              static_cast<std::uint16_t>(rows);
        }
        done |= rows;
      }
      trading_rows_[second][first] = forward;
    }
  }
  filled_rows_.fill(all_rows);
}

DigitSwap::DigitSwap(const Grid& answer, const Grid& puzzle) : DigitSwap(answer) {
  for (int cell = 0; cell < cell_count; ++cell) {
    if (puzzle[cell / grid_size][cell % grid_size] == 0) empty(cell);
  }
}

bool DigitSwap::opens_another_answer(int cell) const {
  const int digit = digit_[cell];
  if (digit == 0) return false;
  const std::array<std::array<std::uint16_t, grid_size>, 10>& trading = trading_rows_[digit];
  const auto row = static_cast<std::size_t>(cell / grid_size);
  for (int other = 1; other <= 9; ++other) {
    if (other == digit) continue;
    if ((trading[other][row] & (filled_rows_[digit] | filled_rows_[other])) == 0) return true;
  }
  return false;
}

}  // namespace nuperika
