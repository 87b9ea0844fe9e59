#include "logic/static_chains/chain_graph.hpp"

#include <bit>

#include "solver/digit_masks.hpp"

namespace nuperika {

void ChainGraph::build(const CandidateBoard& board) {
  // Each digit's places and the cells that hold it, read once from the board.
  std::array<CellSet, 10> placed{};
  for (int cell = 0; cell < cell_count; ++cell) {
    digits_[cell] = static_cast<std::uint16_t>(board.candidates(cell));
    placed[board.digit(cell)].add(cell);
  }
  for (int digit = 1; digit <= 9; ++digit) places_[digit] = board.cells_with(digit);
  number_nodes();
  pair_node_count_ = 0;
  for (int node = 0; node < size_; ++node) {
    link_weakly(node);
    link_strongly_between_cells(node, placed);
  }
}

void ChainGraph::number_nodes() {
  size_ = 0;
  for (auto& nodes : node_of_) nodes.fill(-1);
  for (int digit = 1; digit <= 9; ++digit) {
    first_word_[digit] = size_ / 64;
    first_node_[digit] = size_;
    for_each_cell(places_[digit], [&](int cell) {
      node_of_[cell][digit] = static_cast<std::int16_t>(size_);
      candidates_[size_++] = {cell, digit};
    });
    end_word_[digit] = (size_ + 63) / 64;
  }
  first_node_[0] = 0;
  first_node_[10] = size_;
}

void ChainGraph::link_weakly(int node) {
  const int cell = candidates_[node].cell;
  const int digit = candidates_[node].digit;
  auto& links = links_[node];
  links.peer_count = 0;
  for_each_cell(peer_sets[cell] & places_[digit], [&](int peer) {
    links.peers[links.peer_count++] = static_cast<std::int16_t>(node_of(peer, digit));
  });
  const unsigned digits = digits_[cell];
  links.cell_other_count = 0;
  for (unsigned rest = digits & ~(1u << digit); rest != 0; rest &= rest - 1) {
    links.cell_others[links.cell_other_count++] =
        static_cast<std::int16_t>(node_of(cell, std::countr_zero(rest)));
  }
  // A cell of two: its candidates are strongly linked too.
  links.strong_in_cell =
      digit_count[digits] == 2 ? links.cell_others[0] : static_cast<std::int16_t>(-1);
  if (links.strong_in_cell >= 0) pair_nodes_[pair_node_count_++] = static_cast<std::int16_t>(node);
}

void ChainGraph::link_strongly_between_cells(int node, const std::array<CellSet, 10>& placed) {
  const int cell = candidates_[node].cell;
  const int digit = candidates_[node].digit;
  auto& links = links_[node];
  // A digit already placed in a unit has no place left there on a board kept
  // by the rule; one set by hand may still show it, and then no link holds.
  links.strong_between_cells = {-1, -1, -1};
  links.strong_units = {};
  int strong = 0;
  for (const auto unit : cell_units[cell]) {
    const CellSet unit_set = unit_sets[unit];
    if (!(unit_set & placed[digit]).empty()) continue;
    // Exactly one other place.
    const CellSet others = (unit_set & places_[digit]) - CellSet::of(cell);
    if (!others.is_single()) continue;
    const int other = node_of(others.first(), digit);
    bool seen = false;
    for (int i = 0; i < strong; ++i) seen = seen || links.strong_between_cells[i] == other;
    if (seen) continue;
    links.strong_between_cells[strong] = static_cast<std::int16_t>(other);
    links.strong_units[strong++] = unit;
  }
}

}  // namespace nuperika
