#pragma once

#include <array>
#include <cstdint>

#include "common/grid.hpp"

namespace nuperika {

// Two digits of an answer trade places on a set of cells that holds, in each
// row, column and box, both of them or neither: the grid so changed is another
// answer of any puzzle that leaves those cells empty. Many of the second
// answers that a digging meets are of this kind, and with the sets worked out
// once for its answer, seeing one takes a few instructions where a search
// takes thousands.
//
// A digging keeps it told which cells of its puzzle are empty, as it takes
// givens away and puts them back.
class DigitSwap {
 public:
  // With every cell of the answer filled.
  explicit DigitSwap(const Grid& answer);
  // With the cells of `puzzle` that are empty.
  DigitSwap(const Grid& answer, const Grid& puzzle);

  void empty(int cell) { filled_rows_[digit_[cell]] &= ~row_bit(cell); }
  void fill(int cell) { filled_rows_[digit_[cell]] |= row_bit(cell); }

  // Whether the digit of `cell` and some other digit can trade places on
  // empty cells alone, `cell` among them.
  bool opens_another_answer(int cell) const;

 private:
  static unsigned row_bit(int cell) { return 1u << (cell / grid_size); }

  // The digit of each cell, 0 throughout when the grid is not an answer.
  std::array<std::uint8_t, std::size_t{grid_size} * grid_size> digit_{};
  // For two digits, the smallest set that can trade and holds a given row's
  // cells of the two is a set of whole rows' cells: for each pair of digits
  // and each row, those rows as bits.
  std::array<std::array<std::array<std::uint16_t, grid_size>, 10>, 10> trading_rows_{};
  // For each digit, the rows whose cell of it is filled.
  std::array<unsigned, 10> filled_rows_{};
};

}  // namespace nuperika
