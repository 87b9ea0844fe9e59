#include "logic/static_chains/chain_graph.hpp"

#include <bit>

#include "solver/digit_masks.hpp"

namespace nuperika {

void ChainGraph::build(const CandidateBoard& board) {
  // Each digit's places and the cells that hold it, read once from the board.
  auto& places = places_;
  std::array<CellSet, 10> placed{};
  for (int cell = 0; cell < cell_count; ++cell) {
    digits_[static_cast<std::size_t>(cell)] = static_cast<std::uint16_t>(board.candidates(cell));
    placed[static_cast<std::size_t>(board.digit(cell))].add(cell);
  }
  for (int digit = 1; digit <= 9; ++digit)
    places[static_cast<std::size_t>(digit)] = board.cells_with(digit);

  size_ = 0;
  for (auto& nodes : node_of_) nodes.fill(-1);
  for (int digit = 1; digit <= 9; ++digit) {
    first_word_[static_cast<std::size_t>(digit)] = size_ / 64;
    first_node_[static_cast<std::size_t>(digit)] = size_;
    for_each_cell(places[static_cast<std::size_t>(digit)], [&](int cell) {
      node_of_[static_cast<std::size_t>(cell)][static_cast<std::size_t>(digit)] =
          static_cast<std::int16_t>(size_);
      candidates_[static_cast<std::size_t>(size_++)] = {cell, digit};
    });
    end_word_[static_cast<std::size_t>(digit)] = (size_ + 63) / 64;
  }
  first_node_[0] = 0;
  first_node_[10] = size_;

  pair_node_count_ = 0;
  for (int node = 0; node < size_; ++node) {
    const int cell = candidates_[static_cast<std::size_t>(node)].cell;
    const int digit = candidates_[static_cast<std::size_t>(node)].digit;
    const CellSet& digit_places = places[static_cast<std::size_t>(digit)];
    auto& links = links_[static_cast<std::size_t>(node)];
    links.peer_count = 0;
    for_each_cell(peer_sets[static_cast<std::size_t>(cell)] & digit_places, [&](int peer) {
      links.peers[links.peer_count++] = static_cast<std::int16_t>(node_of(peer, digit));
    });
    const unsigned digits = board.candidates(cell);
    links.cell_other_count = 0;
    for (unsigned rest = digits & ~(1u << digit); rest != 0; rest &= rest - 1) {
      links.cell_others[links.cell_other_count++] =
          static_cast<std::int16_t>(node_of(cell, std::countr_zero(rest)));
    }
    links.strong_in_cell =
        digit_count[digits] == 2 ? links.cell_others[0] : static_cast<std::int16_t>(-1);
    if (links.strong_in_cell >= 0)
      pair_nodes_[static_cast<std::size_t>(pair_node_count_++)] = static_cast<std::int16_t>(node);

    // A digit already placed in a unit has no place left there on a board kept
    // by the rule; one set by hand may still show it, and then no link holds.
    links.strong_between_cells = {-1, -1, -1};
    links.strong_units = {};
    int strong = 0;
    for (const auto unit : cell_units[static_cast<std::size_t>(cell)]) {
      const CellSet unit_set = unit_sets[unit];
      if (!(unit_set & placed[static_cast<std::size_t>(digit)]).empty()) continue;
      // Exactly one other place.
      const CellSet others = (unit_set & digit_places) - CellSet::of(cell);
      if (!others.is_single()) continue;
      const int other = node_of(others.first(), digit);
      bool seen = false;
      for (int i = 0; i < strong; ++i)
        seen = seen || links.strong_between_cells[static_cast<std::size_t>(i)] == other;
      if (seen) continue;
      links.strong_between_cells[static_cast<std::size_t>(strong)] =
          static_cast<std::int16_t>(other);
      links.strong_units[static_cast<std::size_t>(strong++)] = unit;
    }
  }
}

}  // namespace nuperika
