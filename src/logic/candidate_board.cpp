#include "logic/candidate_board.hpp"

#include <cstddef>

#include "solver/digit_masks.hpp"

namespace nuperika {

CandidateBoard CandidateBoard::from_grid(const Grid& grid) {
  CandidateBoard board;
  for (int cell = 0; cell < cell_count; ++cell) {
    const auto y = static_cast<std::size_t>(row_of(cell));
    const auto x = static_cast<std::size_t>(column_of(cell));
    board.digits_[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(grid[y][x]);
  }
  for (int cell = 0; cell < cell_count; ++cell) {
    if (!board.is_empty(cell)) continue;
    ++board.empty_count_;
    unsigned seen = 0;
    for (const auto peer : cell_peers[static_cast<std::size_t>(cell)])
      seen |= 1u << board.digit(peer);
    board.candidates_[static_cast<std::size_t>(cell)] =
        static_cast<std::uint16_t>(all_digits & ~seen);
  }
  return board;
}

unsigned CandidateBoard::places(int unit, int digit) const {
  unsigned places = 0;
  const auto& cells = unit_cells[static_cast<std::size_t>(unit)];
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (has(cells[i], digit)) places |= 1u << i;
  }
  return places;
}

int CandidateBoard::empty_cells_in(int unit) const {
  int count = 0;
  for (const auto cell : unit_cells[static_cast<std::size_t>(unit)])
    count += is_empty(cell) ? 1 : 0;
  return count;
}

void CandidateBoard::place(int cell, int digit) {
  const auto at = static_cast<std::size_t>(cell);
  if (digits_[at] == 0) --empty_count_;
  digits_[at] = static_cast<std::uint8_t>(digit);
  candidates_[at] = 0;
  const auto bit = static_cast<std::uint16_t>(1u << digit);
  for (const auto peer : cell_peers[at])
    candidates_[peer] = static_cast<std::uint16_t>(candidates_[peer] & ~bit);
}

void CandidateBoard::eliminate(int cell, int digit) {
  const auto at = static_cast<std::size_t>(cell);
  candidates_[at] = static_cast<std::uint16_t>(candidates_[at] & ~(1u << digit));
}

void CandidateBoard::set_candidates(int cell, unsigned candidates) {
  candidates_[static_cast<std::size_t>(cell)] = static_cast<std::uint16_t>(candidates & all_digits);
}

Grid CandidateBoard::grid() const {
  Grid grid{};
  for (int cell = 0; cell < cell_count; ++cell) {
    grid[static_cast<std::size_t>(row_of(cell))][static_cast<std::size_t>(column_of(cell))] =
        digit(cell);
  }
  return grid;
}

}  // namespace nuperika
