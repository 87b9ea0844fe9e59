#include "logic/chain_loops.hpp"

#include <array>
#include <bit>
#include <cstddef>

namespace nuperika {

namespace {

// A set of candidates as each digit's cells.
using CandidateCells = std::array<ChainCells, 10>;

ChainCells& cells_of(CandidateCells& candidates, int digit) {
  return candidates[static_cast<std::size_t>(digit)];
}

// Calls `visit` with the digit and cells of the candidates off the loop weakly
// linked to both ends of each of its links, some maybe more than once; stops
// early where `visit` returns true.
template <typename Visit>
bool for_each_elimination(const ChainGraph& graph, std::span<const std::int16_t> loop,
                          Visit visit) {
  CandidateCells on_loop{};
  for (const auto node : loop) {
    const Candidate candidate = graph.candidate(node);
    add_cell(cells_of(on_loop, candidate.digit), candidate.cell);
  }
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const Candidate a = graph.candidate(loop[i]);
    const Candidate b = graph.candidate(loop[(i + 1) % loop.size()]);
    // Linked to both: the cell's other digits where both lie in one cell, the
    // common peers' digit where both hold one digit, else each cell's
    // candidate of the other's digit where the cells see each other.
    ChainCells cells{};
    if (a.cell == b.cell) {
      for (unsigned rest = graph.digits(a.cell) & ~(1u << a.digit | 1u << b.digit); rest != 0;
           rest &= rest - 1) {
        const int digit = std::countr_zero(rest);
        if (has_cell(on_loop[static_cast<std::size_t>(digit)], a.cell)) continue;
        cells = {};
        add_cell(cells, a.cell);
        if (visit(digit, cells)) return true;
      }
      continue;
    }
    if (a.digit == b.digit) {
      const ChainCells& taken = cells_of(on_loop, a.digit);
      const ChainCells& places = graph.places(a.digit);
      const ChainCells& from_a = peer_cells(a.cell);
      const ChainCells& from_b = peer_cells(b.cell);
      for (std::size_t w = 0; w < cells.size(); ++w)
        cells[w] = from_a[w] & from_b[w] & places[w] & ~taken[w];
      if ((cells[0] | cells[1]) != 0 && visit(a.digit, cells)) return true;
      continue;
    }
    if (!are_peers(a.cell, b.cell)) continue;
    for (const auto& [cell, digit] : {Candidate{a.cell, b.digit}, Candidate{b.cell, a.digit}}) {
      if ((graph.digits(cell) >> digit & 1u) == 0 ||
          has_cell(on_loop[static_cast<std::size_t>(digit)], cell))
        continue;
      cells = {};
      add_cell(cells, cell);
      if (visit(digit, cells)) return true;
    }
  }
  return false;
}

std::vector<std::int16_t> nodes_of(const ChainGraph& graph, const std::vector<ChainNode>& loop) {
  std::vector<std::int16_t> nodes;
  nodes.reserve(loop.size());
  for (const auto& node : loop)
    nodes.push_back(
        static_cast<std::int16_t>(graph.node_of(node.candidate.cell, node.candidate.digit)));
  return nodes;
}

}  // namespace

bool is_simple_loop(const ChainGraph& graph, std::span<const std::int16_t> loop) {
  CandidateCells seen{};
  for (const auto node : loop) {
    const Candidate candidate = graph.candidate(node);
    ChainCells& cells = cells_of(seen, candidate.digit);
    if (has_cell(cells, candidate.cell)) return false;
    add_cell(cells, candidate.cell);
  }
  return loop.size() >= 4;
}

std::vector<Candidate> loop_eliminations(const ChainGraph& graph,
                                         std::span<const std::int16_t> loop) {
  CandidateCells eliminated{};
  for_each_elimination(graph, loop, [&](int digit, const ChainCells& cells) {
    ChainCells& all = cells_of(eliminated, digit);
    for (std::size_t w = 0; w < cells.size(); ++w) all[w] |= cells[w];
    return false;
  });
  std::vector<Candidate> candidates;
  for (int digit = 1; digit <= 9; ++digit) {
    const ChainCells& cells = cells_of(eliminated, digit);
    for (std::size_t word = 0; word < cells.size(); ++word) {
      for (std::uint64_t rest = cells[word]; rest != 0; rest &= rest - 1)
        candidates.push_back({static_cast<int>(word * 64) + std::countr_zero(rest), digit});
    }
  }
  return candidates;
}

bool loop_eliminates(const ChainGraph& graph, std::span<const std::int16_t> loop) {
  return for_each_elimination(graph, loop, [](int, const ChainCells&) { return true; });
}

bool is_simple_loop(const ChainGraph& graph, const std::vector<ChainNode>& loop) {
  return is_simple_loop(graph, nodes_of(graph, loop));
}

std::vector<Candidate> loop_eliminations(const ChainGraph& graph,
                                         const std::vector<ChainNode>& loop) {
  return loop_eliminations(graph, nodes_of(graph, loop));
}

}  // namespace nuperika
