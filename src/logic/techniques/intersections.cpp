#include "logic/techniques/intersections.hpp"

#include <cstddef>

#include "logic/board/board_scan.hpp"
#include "logic/board/cell_set.hpp"

namespace nuperika {

namespace {

// A hidden single of the digit (held by `holding`) that taking it from the
// cells of `removed` leaves in a unit through one of them.
std::optional<Candidate> single_left(CellSet holding, int digit, CellSet removed, int base) {
  const CellSet left_over = holding - removed;
  std::optional<Candidate> single;
  for_each_cell(removed, [&](int gone) {
    for (const auto unit : cell_units[gone]) {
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
  std::optional<Step> found;
  const auto take = [&](const Intersection& at) {
    std::optional<Candidate> single;
    if (direct) {
      single = single_left(board.cells_with(at.digit), at.digit, at.removed, at.base);
      if (!single) return false;
    }
    Step step = step_of(technique);
    for (unsigned rest = at.places; rest != 0; rest &= rest - 1)
      step.cells.push_back(unit_cell(at.base, lowest_bit(rest)));
    step.digits = 1u << at.digit;
    step.units = {at.base, at.cover};
    auto& eliminations = direct ? step.reason_eliminations : step.eliminations;
    for_each_cell(at.removed, [&](int cell) { eliminations.push_back({cell, at.digit}); });
    if (single) step.placements = {*single};
    found = std::move(step);
    return true;
  };
  for (int i = first_unit; i < last_unit; ++i) {
    if (for_each_intersection(board, blocks_rows_columns[i], take)) return found;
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
