#include "logic/board/candidate_board.hpp"

#include <bit>
#include <cstddef>

#include "solver/digit_masks.hpp"

namespace nuperika {

CandidateBoard CandidateBoard::from_grid(const Grid& grid) {
  CandidateBoard board;
  // The digits each unit holds, so that a cell's candidates are three masks away.
  std::array<unsigned, unit_count> held{};
  for (int cell = 0; cell < cell_count; ++cell) {
    const int digit = grid[row_of(cell)][column_of(cell)];
    board.digits_[cell] = static_cast<std::uint8_t>(digit);
    for (const auto unit : cell_units[cell]) held[unit] |= 1u << digit;
  }
  for (int cell = 0; cell < cell_count; ++cell) {
    if (!board.is_empty(cell)) continue;
    ++board.empty_count_;
    board.empty_cells_.add(cell);
    unsigned seen = 0;
    for (const auto unit : cell_units[cell]) {
      ++board.empty_in_[unit];
      seen |= held[unit];
    }
    const unsigned candidates = all_digits & ~seen;
    board.candidates_[cell] = static_cast<std::uint16_t>(candidates);
    for (unsigned rest = candidates; rest != 0; rest &= rest - 1) {
      const int digit = std::countr_zero(rest);
      board.cells_with_[digit].add(cell);
      for (std::size_t i = 0; i < 3; ++i)
        board.places_[cell_units[cell][i]][digit] |=
            static_cast<std::uint16_t>(1u << cell_places[cell][i]);
    }
  }
  return board;
}

// Takes the digit from the cell's candidates as counted by digit and by unit.
void CandidateBoard::drop(int cell, int digit) {
  cells_with_[digit].remove(cell);
  for (std::size_t i = 0; i < 3; ++i) {
    places_[cell_units[cell][i]][digit] = static_cast<std::uint16_t>(
        places_[cell_units[cell][i]][digit] & ~(1u << cell_places[cell][i]));
  }
}

void CandidateBoard::place(int cell, int digit) {
  if (digits_[cell] == 0) {
    --empty_count_;
    empty_cells_.remove(cell);
    for (const auto unit : cell_units[cell]) --empty_in_[unit];
  }
  digits_[cell] = static_cast<std::uint8_t>(digit);
  set_candidates(cell, 0);
  const auto bit = static_cast<std::uint16_t>(1u << digit);
  for (const auto peer : cell_peers[cell]) {
    if ((candidates_[peer] & bit) == 0) continue;
    candidates_[peer] = static_cast<std::uint16_t>(candidates_[peer] & ~bit);
    drop(peer, digit);
  }
}

void CandidateBoard::eliminate(int cell, int digit) {
  if (!has(cell, digit)) return;
  candidates_[cell] = static_cast<std::uint16_t>(candidates_[cell] & ~(1u << digit));
  drop(cell, digit);
}

void CandidateBoard::set_candidates(int cell, unsigned candidates) {
  const unsigned kept = candidates & all_digits;
  for (unsigned changed = candidates_[cell] ^ kept; changed != 0; changed &= changed - 1) {
    const int digit = std::countr_zero(changed);
    if ((kept >> digit & 1u) == 0) {
      drop(cell, digit);
      continue;
    }
    cells_with_[digit].add(cell);
    for (std::size_t i = 0; i < 3; ++i) {
      places_[cell_units[cell][i]][digit] = static_cast<std::uint16_t>(
          places_[cell_units[cell][i]][digit] | 1u << cell_places[cell][i]);
    }
  }
  candidates_[cell] = static_cast<std::uint16_t>(kept);
}

Grid CandidateBoard::grid() const {
  Grid grid{};
  for (int cell = 0; cell < cell_count; ++cell) {
    grid[row_of(cell)][column_of(cell)] = digit(cell);
  }
  return grid;
}

}  // namespace nuperika
