#include "logic/techniques/wings.hpp"

#include <cstddef>

#include "logic/board/board_scan.hpp"
#include "logic/board/cell_set.hpp"

namespace nuperika {

namespace {

std::optional<Step> find_wing(const CandidateBoard& board, bool with_z_in_pivot,
                              Technique technique) {
  const int pivot_size = with_z_in_pivot ? 3 : 2;
  for (int pivot = 0; pivot < cell_count; ++pivot) {
    const unsigned pivot_digits = board.candidates(pivot);
    if (bit_count(pivot_digits) != pivot_size) continue;
    const auto& peers = cell_peers[pivot];
    for (std::size_t i = 0; i < peers.size(); ++i) {
      const int first = peers[i];
      const unsigned first_digits = board.candidates(first);
      if (bit_count(first_digits) != 2) continue;
      const unsigned shared_first = first_digits & pivot_digits;
      // An XY-wing's pincer shares one digit with its pivot, an XYZ-wing's both.
      if (bit_count(shared_first) != (with_z_in_pivot ? 2 : 1)) continue;
      for (std::size_t j = i + 1; j < peers.size(); ++j) {
        const int second = peers[j];
        const unsigned second_digits = board.candidates(second);
        if (bit_count(second_digits) != 2 || second_digits == first_digits) continue;
        const unsigned z = first_digits & second_digits;
        if (bit_count(z) != 1) continue;
        if (with_z_in_pivot) {
          if ((first_digits | second_digits) != pivot_digits) continue;
        } else {
          if ((z & pivot_digits) != 0 || ((first_digits | second_digits) & ~z) != pivot_digits)
            continue;
        }
        const int digit = lowest_bit(z);
        CellSet seeing = board.cells_with(digit) & peer_sets[first] & peer_sets[second];
        seeing = with_z_in_pivot ? seeing & peer_sets[pivot] : seeing - CellSet::of(pivot);
        if (seeing.empty()) continue;
        Step step = step_of(technique);
        for_each_cell(seeing, [&](int cell) { step.eliminations.push_back({cell, digit}); });
        step.cells = {pivot, first, second};
        step.cell_digits = {pivot_digits, first_digits, second_digits};
        step.digits = pivot_digits | z;
        return step;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Step> find_xy_wing(const CandidateBoard& board) {
  return find_wing(board, false, Technique::xy_wing);
}

std::optional<Step> find_xyz_wing(const CandidateBoard& board) {
  return find_wing(board, true, Technique::xyz_wing);
}

}  // namespace nuperika
