#include "logic/intersections.hpp"

#include <cstddef>

#include "logic/board_scan.hpp"

namespace nuperika {

namespace {

// The unit shared by the digit's places `places` of `unit` (in that unit's
// place order), other than the unit itself: the line of a block, or the block
// of a line; -1 when they spread further.
int confined_unit(int unit, unsigned places) {
  int first = -1;
  int shared_row = -2;
  int shared_column = -2;
  int shared_block = -2;
  for (unsigned rest = places; rest != 0; rest &= rest - 1) {
    const int cell = unit_cell(unit, lowest_bit(rest));
    if (first < 0) {
      first = cell;
      shared_row = row_of(cell);
      shared_column = column_of(cell);
      shared_block = block_of(cell);
      continue;
    }
    if (row_of(cell) != shared_row) shared_row = -1;
    if (column_of(cell) != shared_column) shared_column = -1;
    if (block_of(cell) != shared_block) shared_block = -1;
  }
  if (unit_kind(unit) == UnitKind::block) {
    if (shared_row >= 0) return row_unit(shared_row);
    if (shared_column >= 0) return column_unit(shared_column);
    return -1;
  }
  return shared_block >= 0 ? block_unit(shared_block) : -1;
}

// A hidden single of `digit` that taking it from the cells of `removed` leaves
// in a unit through one of them.
std::optional<Candidate> single_left(const CandidateBoard& board, int digit,
                                     const std::vector<Candidate>& removed, int base) {
  for (const auto& gone : removed) {
    for (const auto unit : cell_units[static_cast<std::size_t>(gone.cell)]) {
      // As SE counts it: a single in a unit of the base's kind, the block of
      // an eliminated cell for pointing, its row or column for claiming.
      if (unit == base || unit_kind(unit) != unit_kind(base)) continue;
      int left = -1;
      int count = 0;
      for (const auto cell : unit_cells[unit]) {
        if (!board.has(cell, digit)) continue;
        bool is_removed = false;
        for (const auto& other : removed) is_removed = is_removed || other.cell == cell;
        if (is_removed) continue;
        ++count;
        left = cell;
      }
      if (count == 1) return Candidate{left, digit};
    }
  }
  return std::nullopt;
}

// The first intersection of a base unit (blocks for pointing, lines for
// claiming) with the eliminations it makes, and, when `direct`, with the
// hidden single they leave.
std::optional<Step> find_intersection(const CandidateBoard& board, bool from_blocks, bool direct,
                                      Technique technique) {
  const int first_unit = from_blocks ? 0 : 9;
  const int last_unit = from_blocks ? 9 : 27;
  for (int i = first_unit; i < last_unit; ++i) {
    const int base = blocks_rows_columns[static_cast<std::size_t>(i)];
    for (int digit = 1; digit <= 9; ++digit) {
      const unsigned places = board.places(base, digit);
      if (bit_count(places) < 2) continue;
      const int cover = confined_unit(base, places);
      if (cover < 0) continue;
      std::vector<Candidate> removed;
      for (const auto cell : unit_cells[static_cast<std::size_t>(cover)]) {
        if (!in_unit(cell, base) && board.has(cell, digit)) removed.push_back({cell, digit});
      }
      if (removed.empty()) continue;
      Step step = step_of(technique);
      for (unsigned rest = places; rest != 0; rest &= rest - 1)
        step.cells.push_back(unit_cell(base, lowest_bit(rest)));
      step.digits = 1u << digit;
      step.units = {base, cover};
      if (direct) {
        const auto single = single_left(board, digit, removed, base);
        if (!single) continue;
        step.placements = {*single};
        step.reason_eliminations = std::move(removed);
      } else {
        step.eliminations = std::move(removed);
      }
      return step;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Step> find_direct_pointing(const CandidateBoard& board) {
  return find_intersection(board, true, true, Technique::direct_pointing);
}

std::optional<Step> find_direct_claiming(const CandidateBoard& board) {
  return find_intersection(board, false, true, Technique::direct_claiming);
}

std::optional<Step> find_pointing(const CandidateBoard& board) {
  return find_intersection(board, true, false, Technique::pointing);
}

std::optional<Step> find_claiming(const CandidateBoard& board) {
  return find_intersection(board, false, false, Technique::claiming);
}

}  // namespace nuperika
