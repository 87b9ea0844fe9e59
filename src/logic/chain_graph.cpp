#include "logic/chain_graph.hpp"

#include <bit>

#include "solver/digit_masks.hpp"

namespace nuperika {

namespace {

constexpr ChainCells operator&(const ChainCells& a, const ChainCells& b) {
  return {a[0] & b[0], a[1] & b[1]};
}

// Calls `visit` with each cell of the set, in reading order.
template <typename Visit>
void for_each_cell(const ChainCells& cells, Visit visit) {
  for (std::size_t word = 0; word < 2; ++word) {
    for (std::uint64_t rest = cells[word]; rest != 0; rest &= rest - 1)
      visit(static_cast<int>(word * 64) + std::countr_zero(rest));
  }
}

constexpr auto peer_sets = [] {
  std::array<ChainCells, cell_count> sets{};
  for (int cell = 0; cell < cell_count; ++cell) {
    for (const auto peer : cell_peers[static_cast<std::size_t>(cell)])
      add_cell(sets[static_cast<std::size_t>(cell)], peer);
  }
  return sets;
}();

constexpr auto unit_sets = [] {
  std::array<ChainCells, unit_count> sets{};
  for (int unit = 0; unit < unit_count; ++unit) {
    for (const auto cell : unit_cells[static_cast<std::size_t>(unit)])
      add_cell(sets[static_cast<std::size_t>(unit)], cell);
  }
  return sets;
}();

}  // namespace

const ChainCells& peer_cells(int cell) { return peer_sets[static_cast<std::size_t>(cell)]; }

void ChainGraph::build(const CandidateBoard& board) {
  // Each digit's places and the cells that hold it, read once from the board.
  auto& places = places_;
  places = {};
  std::array<ChainCells, 10> placed{};
  for (int cell = 0; cell < cell_count; ++cell) {
    const unsigned candidates = board.candidates(cell);
    digits_[static_cast<std::size_t>(cell)] = static_cast<std::uint16_t>(candidates);
    add_cell(placed[static_cast<std::size_t>(board.digit(cell))], cell);
    for (unsigned digits = candidates; digits != 0; digits &= digits - 1)
      add_cell(places[static_cast<std::size_t>(std::countr_zero(digits))], cell);
  }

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

  for (int node = 0; node < size_; ++node) {
    const int cell = candidates_[static_cast<std::size_t>(node)].cell;
    const int digit = candidates_[static_cast<std::size_t>(node)].digit;
    const ChainCells& digit_places = places[static_cast<std::size_t>(digit)];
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

    // A digit already placed in a unit has no place left there on a board kept
    // by the rule; one set by hand may still show it, and then no link holds.
    links.strong_between_cells = {-1, -1, -1};
    links.strong_units = {};
    int strong = 0;
    for (const auto unit : cell_units[static_cast<std::size_t>(cell)]) {
      const ChainCells& unit_set = unit_sets[unit];
      const ChainCells held = unit_set & placed[static_cast<std::size_t>(digit)];
      if ((held[0] | held[1]) != 0) continue;
      ChainCells others = unit_set & digit_places;
      others[static_cast<std::size_t>(cell >> 6)] &= ~(std::uint64_t{1} << (cell & 63));
      // Exactly one other place.
      const std::uint64_t any = others[0] | others[1];
      if (any == 0 || (others[0] != 0 && others[1] != 0) || (any & (any - 1)) != 0) continue;
      const int place =
          others[0] != 0 ? std::countr_zero(others[0]) : 64 + std::countr_zero(others[1]);
      const int other = node_of(place, digit);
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
