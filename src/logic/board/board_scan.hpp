#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "logic/board/candidate_board.hpp"
#include "logic/board/step.hpp"
#include "solver/digit_masks.hpp"

namespace nuperika {

// What the finders share: the orders they scan units in, the places of every
// digit in every unit, and the plain bit arithmetic of masks.

// Blocks, then rows, then columns: the order the singles and intersections scan.
inline constexpr std::array<std::uint8_t, unit_count> blocks_rows_columns = [] {
  std::array<std::uint8_t, unit_count> units{};
  for (int i = 0; i < 9; ++i) {
    units[i] = static_cast<std::uint8_t>(block_unit(i));
    units[9 + i] = static_cast<std::uint8_t>(row_unit(i));
    units[18 + i] = static_cast<std::uint8_t>(column_unit(i));
  }
  return units;
}();

// Blocks, then columns, then rows: the order the searches for sets scan.
inline constexpr std::array<std::uint8_t, unit_count> blocks_columns_rows = [] {
  std::array<std::uint8_t, unit_count> units{};
  for (int i = 0; i < 9; ++i) {
    units[i] = static_cast<std::uint8_t>(block_unit(i));
    units[9 + i] = static_cast<std::uint8_t>(column_unit(i));
    units[18 + i] = static_cast<std::uint8_t>(row_unit(i));
  }
  return units;
}();

// places[unit][digit]: the unit's cells (bits 0..8 by place) holding the digit.
using UnitPlaces = std::array<std::array<std::uint16_t, 10>, unit_count>;
UnitPlaces unit_places(const CandidateBoard& board);

inline int bit_count(unsigned mask) { return digit_count[mask & 0x3FFu]; }
inline int lowest_bit(unsigned mask) { return std::countr_zero(mask); }

// The cell at `place` (0..8) of `unit`.
inline int unit_cell(int unit, int place) { return unit_cells[unit][place]; }

// Whether the cell lies in the unit.
constexpr bool in_unit(int cell, int unit) {
  switch (unit_kind(unit)) {
    case UnitKind::row:
      return row_of(cell) == unit_number(unit);
    case UnitKind::column:
      return column_of(cell) == unit_number(unit);
    case UnitKind::block:
      return block_of(cell) == unit_number(unit);
  }
  return false;
}

// A step of the technique at its base value, for the finder to fill.
Step step_of(Technique technique);

// Calls visit(chosen) for each way of choosing k of the n items 0..n-1, in
// lexicographic order, with chosen[0..k-1] ascending; stops when visit
// returns true, and returns whether it did.
template <typename Visit>
bool for_each_choice(int n, int k, Visit&& visit) {
  std::array<int, 4> chosen{};
  if (k > n || k < 1 || k > 4) return false;
  for (int i = 0; i < k; ++i) chosen[i] = i;
  while (true) {
    if (visit(chosen)) return true;
    int i = k - 1;
    while (i >= 0 && chosen[i] == n - k + i) --i;
    if (i < 0) return false;
    ++chosen[i];
    for (int j = i + 1; j < k; ++j) chosen[j] = chosen[j - 1] + 1;
  }
}

// Calls visit(chosen, joined) for each way of choosing k of the n items
// 0..n-1 whose masks, mask_of(item), join to exactly k bits, in the
// lexicographic order of for_each_choice; stops when visit returns true, and
// returns whether it did. A choice is given up as soon as its first items join
// to more than k bits. Visit may shrink the masks: they are read again after it.
template <typename MaskOf, typename Visit>
bool for_each_tight_choice_of(int n, int k, MaskOf&& mask_of, Visit&& visit) {
  std::array<int, 4> chosen{};
  std::array<unsigned, 5> joined{};
  if (k > n || k < 1 || k > 4) return false;
  int depth = 0;
  while (depth >= 0) {
    // The items left after chosen[depth] must still make up the rest.
    if (chosen[depth] > n - k + depth) {
      if (--depth >= 0) ++chosen[depth];
      continue;
    }
    joined[depth + 1] = joined[depth] | mask_of(chosen[depth]);
    if (bit_count(joined[depth + 1]) > k) {
      ++chosen[depth];
      continue;
    }
    if (depth + 1 < k) {
      chosen[depth + 1] = chosen[depth] + 1;
      ++depth;
      continue;
    }
    if (bit_count(joined[k]) == k) {
      if (visit(chosen, joined[k])) return true;
      for (int i = 0; i + 1 < k; ++i) joined[i + 1] = joined[i] | mask_of(chosen[i]);
    }
    ++chosen[depth];
  }
  return false;
}

// A naked set that some cells' extra digits make, as one more cell, with
// `more` cells of `unit` (others[chosen[i]]): the set's cells and their
// candidates join the step, and `digits`, the set's, go from the unit's other
// cells, but those `is_apart` names (the cells whose extra digits they are).
template <typename IsApart>
void take_naked_set(Step& step, const CandidateBoard& board, int unit, unsigned digits,
                    const std::array<int, 9>& others, const std::array<int, 4>& chosen, int more,
                    IsApart&& is_apart) {
  for (const auto cell : unit_cells[unit]) {
    if (is_apart(cell)) continue;
    bool in_set = false;
    for (int i = 0; i < more; ++i) in_set = in_set || others[chosen[i]] == cell;
    if (in_set) {
      step.cells.push_back(cell);
      step.cell_digits.push_back(board.candidates(cell));
      continue;
    }
    for (unsigned rest = board.candidates(cell) & digits; rest != 0; rest &= rest - 1)
      step.eliminations.push_back({cell, lowest_bit(rest)});
  }
}

}  // namespace nuperika
