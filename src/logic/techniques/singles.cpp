/*
 * Finds the steps that place a digit directly, from a unit with one empty cell, a digit with one
 * place in a unit, or a cell with one candidate. Each search returns the first hit in its scan
 * order, or nothing, and leaves the board as it is. They all build their result through
 * single_step.
 */
#include "logic/techniques/singles.hpp"

#include <cstddef>

#include "logic/board/board_scan.hpp"
#include "logic/board/cell_set.hpp"

namespace nuperika {

namespace {

// A negative `unit` means that the step names no unit.
Step single_step(Technique technique, int cell, int digit, int unit) {
  Step step = step_of(technique);
  step.cells = {cell};
  step.digits = 1u << digit;
  if (unit >= 0) step.units = {unit};
  step.placements = {{cell, digit}};
  return step;
}

// The first digit with exactly one place in one of `units`, taken in order.
std::optional<Step> hidden_single_in(const CandidateBoard& board, const std::uint8_t* units,
                                     int count, Technique technique) {
  for (int i = 0; i < count; ++i) {
    const int unit = units[i];
    const auto& cells = unit_cells[unit];
    unsigned once = 0;
    unsigned twice = 0;
    for (const auto cell : cells) {
      const unsigned candidates = board.candidates(cell);
      // `twice` must be updated before `once`, or each digit would count against itself. Cells
      // holding {1,2} and {2,3} give once {1,2,3} and twice {2}, so 1 and 3 are single and 1, the
      // lowest, is taken.
      twice |= once & candidates;
      once |= candidates;
    }
    const unsigned singles = once & ~twice;
    if (singles == 0) continue;
    const int digit = lowest_bit(singles);
    for (const auto cell : cells) {
      if (board.has(cell, digit)) return single_step(technique, cell, digit, unit);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Step> find_full_house(const CandidateBoard& board) {
  for (const auto unit : blocks_rows_columns) {
    if (board.empty_cells_in(unit) != 1) continue;
    const int cell = (board.empty_cells() & unit_sets[unit]).first();
    // The last empty cell is passed over unless exactly one candidate is left to place in it.
    if (bit_count(board.candidates(cell)) != 1) continue;
    return single_step(Technique::full_house, cell, lowest_bit(board.candidates(cell)), unit);
  }
  return std::nullopt;
}

std::optional<Step> find_hidden_single_block(const CandidateBoard& board) {
  return hidden_single_in(board, blocks_rows_columns.data(), 9, Technique::hidden_single_block);
}

std::optional<Step> find_hidden_single_line(const CandidateBoard& board) {
  return hidden_single_in(board, blocks_rows_columns.data() + 9, 18, Technique::hidden_single_line);
}

std::optional<Step> find_naked_single(const CandidateBoard& board) {
  for (int cell = 0; cell < cell_count; ++cell) {
    const unsigned candidates = board.candidates(cell);
    // Clearing the lowest bit leaves zero for a single candidate, but also for none, hence the
    // separate test against zero.
    if (candidates != 0 && (candidates & (candidates - 1)) == 0)
      return single_step(Technique::naked_single, cell, lowest_bit(candidates), -1);
  }
  return std::nullopt;
}

}  // namespace nuperika
