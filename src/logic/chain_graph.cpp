#include "logic/chain_graph.hpp"

#include <bit>

#include "solver/digit_masks.hpp"

namespace nuperika {

ChainGraph::ChainGraph(const CandidateBoard& board) {
  for (auto& nodes : node_of_) nodes.fill(-1);
  for (int digit = 1; digit <= 9; ++digit) {
    first_word_[static_cast<std::size_t>(digit)] = size_ / 64;
    for (int cell = 0; cell < cell_count; ++cell) {
      if (!board.has(cell, digit)) continue;
      node_of_[static_cast<std::size_t>(cell)][static_cast<std::size_t>(digit)] =
          static_cast<std::int16_t>(size_);
      candidates_[static_cast<std::size_t>(size_++)] = {cell, digit};
    }
    end_word_[static_cast<std::size_t>(digit)] = (size_ + 63) / 64;
  }
  links_.resize(static_cast<std::size_t>(size_));

  // A digit already placed in a unit has no place left there on a board kept by
  // the rule; one set by hand may still show it, and then no link holds.
  std::array<unsigned, unit_count> placed{};
  std::array<std::array<std::uint16_t, 10>, unit_count> places{};
  for (int unit = 0; unit < unit_count; ++unit) {
    const auto u = static_cast<std::size_t>(unit);
    for (std::size_t i = 0; i < 9; ++i) {
      const int cell = unit_cells[u][i];
      placed[u] |= 1u << board.digit(cell);
      for (unsigned digits = board.candidates(cell); digits != 0; digits &= digits - 1)
        places[u][static_cast<std::size_t>(std::countr_zero(digits))] |=
            static_cast<std::uint16_t>(1u << i);
    }
  }

  for (int node = 0; node < size_; ++node) {
    const auto [cell, digit] = candidates_[static_cast<std::size_t>(node)];
    auto& links = links_[static_cast<std::size_t>(node)];
    for (const auto peer : cell_peers[static_cast<std::size_t>(cell)]) {
      const int other = node_of(peer, digit);
      if (other >= 0) add_node(links.weak_between_cells, other);
    }
    const unsigned digits = board.candidates(cell);
    for (int other_digit = 1; other_digit <= 9; ++other_digit) {
      if (other_digit != digit && (digits >> other_digit & 1u) != 0)
        add_node(links.weak_in_cell, node_of(cell, other_digit));
    }
    if (digit_count[digits] == 2) {
      links.strong_in_cell =
          static_cast<std::int16_t>(node_of(cell, std::countr_zero(digits & ~(1u << digit))));
    }
    int strong = 0;
    for (const auto unit : cell_units[static_cast<std::size_t>(cell)]) {
      if ((placed[unit] >> digit & 1u) != 0) continue;
      const unsigned in_unit = places[unit][static_cast<std::size_t>(digit)];
      if (digit_count[in_unit] != 2) continue;
      const auto& cells = unit_cells[unit];
      int other = -1;
      for (unsigned rest = in_unit; rest != 0; rest &= rest - 1) {
        const int place = cells[static_cast<std::size_t>(std::countr_zero(rest))];
        if (place != cell) other = node_of(place, digit);
      }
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
