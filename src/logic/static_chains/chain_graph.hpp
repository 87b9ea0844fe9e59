#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "logic/board/candidate_board.hpp"
#include "logic/board/cell_set.hpp"
#include "logic/board/step.hpp"

namespace nuperika {

// A set of a graph's candidates, bit i for its node i.
inline constexpr int max_chain_nodes = cell_count * 9;
inline constexpr int chain_bits_words = (max_chain_nodes + 63) / 64;
using ChainBits = std::array<std::uint64_t, chain_bits_words>;

inline bool has_node(const ChainBits& bits, int node) {
  return (bits[node >> 6] >> (node & 63) & 1u) != 0;
}
inline void add_node(ChainBits& bits, int node) {
  bits[node >> 6] |= std::uint64_t{1} << (node & 63);
}

// The links a chain may take: one digit between cells (X), the two candidates of
// a cell with the same digit between cells (Y), or any.
enum class ChainKind { x, y, xy };

// The links between the candidates of a board. Two candidates are weakly linked
// when they cannot both be true (one digit in two cells that see each other, two
// digits of one cell), strongly when they cannot both be false (the only two
// places of a digit in a unit, the only two candidates of a cell).
//
// The nodes are the candidates by digit, then cell, so that the candidates of
// one digit, all an X-chain meets, lie in a few words of a ChainBits.
class ChainGraph {
 public:
  // Empty until built; the search keeps one a thread and builds it anew for each board.
  ChainGraph() = default;
  explicit ChainGraph(const CandidateBoard& board) { build(board); }
  void build(const CandidateBoard& board);

  int size() const { return size_; }
  Candidate candidate(int node) const { return candidates_[node]; }
  // -1 when the cell does not hold the digit as a candidate.
  int node_of(int cell, int digit) const { return node_of_[cell][digit]; }

  // The cells that hold `digit` as a candidate, and a cell's candidates.
  const CellSet& places(int digit) const { return places_[digit]; }
  unsigned digits(int cell) const { return digits_[cell]; }

  // The other ends of the node's strong links between cells, up to one a unit
  // (a pair in one row and block counts once), -1 after the last.
  const std::array<std::int16_t, 3>& strong_between_cells(int node) const {
    return links_[node].strong_between_cells;
  }
  // The unit of each of them, for the step's reason.
  const std::array<std::uint8_t, 3>& strong_units(int node) const {
    return links_[node].strong_units;
  }
  // The other candidate of a cell of two, -1 for a cell of more.
  int strong_in_cell(int node) const { return links_[node].strong_in_cell; }

  // The candidates of cells of two, in node order: all a Y-chain goes on from.
  std::span<const std::int16_t> pair_nodes() const {
    return std::span(pair_nodes_).first(pair_node_count_);
  }

  // The weak partners, each list in node order: the same digit in the peers,
  // the other digits of the cell.
  std::span<const std::int16_t> weak_partners_between_cells(int node) const {
    const auto& links = links_[node];
    return std::span(links.peers).first(links.peer_count);
  }
  std::span<const std::int16_t> weak_partners_in_cell(int node) const {
    const auto& links = links_[node];
    return std::span(links.cell_others).first(links.cell_other_count);
  }

  bool is_weak(int a, int b) const {
    const Candidate one = candidate(a);
    const Candidate other = candidate(b);
    return one.cell == other.cell ? one.digit != other.digit
                                  : one.digit == other.digit && are_peers(one.cell, other.cell);
  }

  // The words of a ChainBits that hold the candidates of `digit`, [first, end).
  int first_word(int digit) const { return first_word_[digit]; }
  int end_word(int digit) const { return end_word_[digit]; }
  int words() const { return (size_ + 63) / 64; }
  // The nodes of `digit`, [first, end).
  int first_node(int digit) const { return first_node_[digit]; }
  int end_node(int digit) const { return first_node_[digit + 1]; }

 private:
  struct Links {
    std::array<std::int16_t, 3> strong_between_cells;
    std::array<std::uint8_t, 3> strong_units;
    std::int16_t strong_in_cell;
    std::array<std::int16_t, 20> peers;
    std::array<std::int16_t, 8> cell_others;
    std::uint8_t peer_count;
    std::uint8_t cell_other_count;
  };

  // The parts of build(): the nodes by digit, then cell; a node's weak links
  // (and its strong one inside a cell of two); its strong links between cells.
  void number_nodes();
  void link_weakly(int node);
  void link_strongly_between_cells(int node, const std::array<CellSet, 10>& placed);

  int size_ = 0;
  std::array<Candidate, max_chain_nodes> candidates_{};
  std::array<std::array<std::int16_t, 10>, cell_count> node_of_{};
  std::array<CellSet, 10> places_{};
  std::array<std::uint16_t, cell_count> digits_{};
  std::array<int, 10> first_word_{};
  std::array<int, 10> end_word_{};
  std::array<int, 11> first_node_{};
  int pair_node_count_ = 0;
  std::array<std::int16_t, max_chain_nodes> pair_nodes_{};
  // Written for nodes 0..size-1 by build(), not before.
  std::array<Links, max_chain_nodes> links_;
};

}  // namespace nuperika
