#include "logic/techniques/intersections.hpp"

#include <cstddef>

#include "logic/board/board_scan.hpp"
#include "logic/board/cell_set.hpp"

namespace nuperika {

namespace {

// The unit other than `base` that holds every one of its places `places` (at
// least two, bits by place): the line of a block, or the block of a line; -1
// when they spread further. A block's places run across its rows, a line's
// across its blocks, three at a time.
int confined_unit(int base, unsigned places) {
  const int place = lowest_bit(places);
  const int cell = unit_cell(base, place);
  const unsigned three = 7u << (place / 3 * 3);
  if (unit_kind(base) == UnitKind::block) {
    if ((places & ~three) == 0) return row_unit(row_of(cell));
    const unsigned column = 0b001001001u << (place % 3);
    return (places & ~column) == 0 ? column_unit(column_of(cell)) : -1;
  }
  return (places & ~three) == 0 ? block_unit(block_of(cell)) : -1;
}

// A hidden single of the digit (held by `holding`) that taking it from the
// cells of `removed` leaves in a unit through one of them.
std::optional<Candidate> single_left(CellSet holding, int digit, CellSet removed, int base) {
  const CellSet left_over = holding - removed;
  std::optional<Candidate> single;
  for_each_cell(removed, [&](int gone) {
    for (const auto unit : cell_units[static_cast<std::size_t>(gone)]) {
      // As SE counts it: a single in a unit of the base's kind, the block of
      // an eliminated cell for pointing, its row or column for claiming.
      if (single || unit == base || unit_kind(unit) != unit_kind(base)) continue;
      const CellSet left = left_over & unit_sets[unit];
      if (left.is_single()) single = Candidate{left.first(), digit};
    }
  });
  return single;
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
    const CellSet base_cells = unit_sets[static_cast<std::size_t>(base)];
    for (int digit = 1; digit <= 9; ++digit) {
      const unsigned places = board.places(base, digit);
      if (bit_count(places) < 2) continue;
      const int cover = confined_unit(base, places);
      if (cover < 0) continue;
      const CellSet holding = board.cells_with(digit);
      const CellSet removed = (holding & unit_sets[static_cast<std::size_t>(cover)]) - base_cells;
      if (removed.empty()) continue;
      std::optional<Candidate> single;
      if (direct) {
        single = single_left(holding, digit, removed, base);
        if (!single) continue;
      }
      Step step = step_of(technique);
      for (unsigned rest = places; rest != 0; rest &= rest - 1)
        step.cells.push_back(unit_cell(base, lowest_bit(rest)));
      step.digits = 1u << digit;
      step.units = {base, cover};
      auto& eliminations = direct ? step.reason_eliminations : step.eliminations;
      for_each_cell(removed, [&](int cell) { eliminations.push_back({cell, digit}); });
      if (single) step.placements = {*single};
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
