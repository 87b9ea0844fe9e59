/*
 * Clashing pairs are counted first to narrow down the digits worth trying, then each of those is
 * taken from a fresh copy of the board and the answers left are counted, so one trial never
 * affects the next.
 */
#include "solver/mending_removals.hpp"

#include <array>

#include "solver/answer_counter.hpp"

namespace nuperika {

namespace {

constexpr int cell_count = grid_size * grid_size;

bool is_digit(int value) { return value >= 1 && value <= 9; }

bool share_a_unit(int a, int b) {
  const int ay = a / grid_size, ax = a % grid_size;
  const int by = b / grid_size, bx = b % grid_size;
  return ay == by || ax == bx || (ay / box_size == by / box_size && ax / box_size == bx / box_size);
}

// The cells whose removal may leave an answer: with no clash every digit;
// else those that stand in every clashing pair, since taking away any other
// leaves some pair clashing.
std::vector<int> removable_cells(const Grid& board) {
  std::array<int, cell_count> pairs_of_cell{};
  int pairs = 0;
  std::vector<int> digits;
  for (int cell = 0; cell < cell_count; ++cell) {
    const int value = board[cell / grid_size][cell % grid_size];
    if (!is_digit(value)) continue;
    digits.push_back(cell);
    for (int earlier = 0; earlier < cell; ++earlier) {
      if (board[earlier / grid_size][earlier % grid_size] == value && share_a_unit(earlier, cell)) {
        ++pairs;
        ++pairs_of_cell[earlier];
        ++pairs_of_cell[cell];
      }
    }
  }
  if (pairs == 0) return digits;
  std::vector<int> in_every_pair;
  for (const int cell : digits) {
    // With a 5 at columns 0, 3 and 6 of one row there are three pairs but each cell is in two, so
    // none qualifies; with only two of them, both do.
    if (pairs_of_cell[cell] == pairs) in_every_pair.push_back(cell);
  }
  return in_every_pair;
}

}  // namespace

MendingRemovals find_mending_removals(const Grid& board) {
  MendingRemovals removals;
  for (const int cell : removable_cells(board)) {
    const CellPosition position{cell / grid_size, cell % grid_size};
    Grid without = board;
    without[position.y][position.x] = 0;
    const int answers = count_answers(without, 2);
    // A cell whose removal leaves 0 answers goes in neither list, and the ascending order of the
    // candidates keeps both lists in reading order.
    if (answers == 1) removals.to_one_answer.push_back(position);
    if (answers >= 2) removals.to_several_answers.push_back(position);
  }
  return removals;
}

}  // namespace nuperika
