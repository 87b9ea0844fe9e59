#include "logic/static_chains/chain_loops.hpp"

#include <array>
#include <bit>
#include <cstddef>

namespace nuperika {

namespace {

// A set of candidates as each digit's cells.
using CandidateCells = std::array<CellSet, 10>;

// Calls `visit` with the digit and cells of the candidates off the loop weakly
// linked to both ends of each of its links, some maybe more than once; stops
// early where `visit` returns true.
template <typename Visit>
bool for_each_elimination(const ChainGraph& graph, std::span<const std::int16_t> loop,
                          Visit visit) {
  CandidateCells on_loop{};
  for (const auto node : loop) {
    const Candidate candidate = graph.candidate(node);
    on_loop[candidate.digit].add(candidate.cell);
  }
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const Candidate a = graph.candidate(loop[i]);
    const Candidate b = graph.candidate(loop[(i + 1) % loop.size()]);
    // Linked to both: the cell's other digits where both lie in one cell, the
    // common peers' digit where both hold one digit, else each cell's
    // candidate of the other's digit where the cells see each other.
    CellSet cells{};
    if (a.cell == b.cell) {
      for (unsigned rest = graph.digits(a.cell) & ~(1u << a.digit | 1u << b.digit); rest != 0;
           rest &= rest - 1) {
        const int digit = std::countr_zero(rest);
        if (on_loop[digit].has(a.cell)) continue;
        if (visit(digit, CellSet::of(a.cell))) return true;
      }
      continue;
    }
    if (a.digit == b.digit) {
      const CellSet& taken = on_loop[a.digit];
      const CellSet& places = graph.places(a.digit);
      const CellSet& from_a = peer_sets[a.cell];
      const CellSet& from_b = peer_sets[b.cell];
      cells = (from_a & from_b & places) - taken;
      if (!cells.empty() && visit(a.digit, cells)) return true;
      continue;
    }
    if (!are_peers(a.cell, b.cell)) continue;
    for (const auto& [cell, digit] : {Candidate{a.cell, b.digit}, Candidate{b.cell, a.digit}}) {
      if ((graph.digits(cell) >> digit & 1u) == 0 || on_loop[digit].has(cell)) continue;
      if (visit(digit, CellSet::of(cell))) return true;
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
    CellSet& cells = seen[candidate.digit];
    if (cells.has(candidate.cell)) return false;
    cells.add(candidate.cell);
  }
  return loop.size() >= 4;
}

std::vector<Candidate> loop_eliminations(const ChainGraph& graph,
                                         std::span<const std::int16_t> loop) {
  CandidateCells eliminated{};
  for_each_elimination(graph, loop, [&](int digit, const CellSet& cells) {
    CellSet& all = eliminated[digit];
    all = all | cells;
    return false;
  });
  std::vector<Candidate> candidates;
  for (int digit = 1; digit <= 9; ++digit) {
    for_each_cell(eliminated[digit], [&](int cell) { candidates.push_back({cell, digit}); });
  }
  return candidates;
}

bool loop_eliminates(const ChainGraph& graph, std::span<const std::int16_t> loop) {
  return for_each_elimination(graph, loop, [](int, const CellSet&) { return true; });
}

bool is_simple_loop(const ChainGraph& graph, const std::vector<ChainNode>& loop) {
  return is_simple_loop(graph, nodes_of(graph, loop));
}

std::vector<Candidate> loop_eliminations(const ChainGraph& graph,
                                         const std::vector<ChainNode>& loop) {
  return loop_eliminations(graph, nodes_of(graph, loop));
}

}  // namespace nuperika
