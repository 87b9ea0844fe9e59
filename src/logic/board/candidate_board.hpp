#pragma once

#include <array>
#include <cstdint>

#include "common/grid.hpp"
#include "logic/board/cell_set.hpp"
#include "logic/board/units.hpp"

namespace nuperika {

// What a person keeps on paper while solving: the digits placed so far and, in
// each empty cell, the digits still possible there. Candidates are bit masks as
// the solver's are (bit v for digit v, 1..9); a filled cell has none.
class CandidateBoard {
 public:
  // Every empty cell starts with the digits that none of its peers holds.
  // The grid's digits must keep the placement rule (no clash) and lie in 0..9.
  static CandidateBoard from_grid(const Grid& grid);

  int digit(int cell) const { return digits_[cell]; }
  unsigned candidates(int cell) const { return candidates_[cell]; }
  bool has(int cell, int digit) const { return (candidates(cell) >> digit & 1u) != 0; }
  bool is_empty(int cell) const { return digit(cell) == 0; }
  CellSet empty_cells() const { return empty_cells_; }
  // The cells where the digit (1..9) is still a candidate.
  CellSet cells_with(int digit) const { return cells_with_[digit]; }

  // The cells of `unit` where `digit` is still a candidate, as bits 0..8 by the
  // cell's place in the unit.
  unsigned places(int unit, int digit) const { return places_[unit][digit]; }
  int empty_cells_in(int unit) const { return empty_in_[unit]; }

  // Places the digit and takes it from the candidates of every peer.
  void place(int cell, int digit);
  void eliminate(int cell, int digit);
  // Sets an empty cell's candidates outright: for boards a person has worked
  // on by hand, and for the boards of the tests.
  void set_candidates(int cell, unsigned candidates);

  bool is_solved() const { return empty_count_ == 0; }
  int empty_count() const { return empty_count_; }
  Grid grid() const;

  friend bool operator==(const CandidateBoard&, const CandidateBoard&) = default;

 private:
  std::array<std::uint8_t, cell_count> digits_{};
  std::array<std::uint16_t, cell_count> candidates_{};
  // The same candidates by digit, and by unit and digit, kept with them.
  std::array<CellSet, 10> cells_with_{};
  CellSet empty_cells_;
  std::array<std::uint8_t, unit_count> empty_in_{};
  std::array<std::array<std::uint16_t, 10>, unit_count> places_{};
  void drop(int cell, int digit);
  int empty_count_ = 0;
};

}  // namespace nuperika
