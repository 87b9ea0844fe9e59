#include "logic/chain_loops.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace nuperika {

namespace {

int node_at(const ChainGraph& graph, const ChainNode& node) {
  return graph.node_of(node.candidate.cell, node.candidate.digit);
}

}  // namespace

bool is_simple_loop(const ChainGraph& graph, const std::vector<ChainNode>& loop) {
  ChainBits seen{};
  for (const auto& node : loop) {
    const int at = node_at(graph, node);
    if (has_node(seen, at)) return false;
    add_node(seen, at);
  }
  return loop.size() >= 4;
}

namespace {

// Calls `visit` with each candidate off the loop weakly linked to both ends of
// one of its links, once a link; stops early where `visit` returns true.
template <typename Visit>
bool for_each_elimination(const ChainGraph& graph, const std::vector<ChainNode>& loop,
                          Visit visit) {
  ChainBits on_loop{};
  for (const auto& node : loop) add_node(on_loop, node_at(graph, node));
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const int a = node_at(graph, loop[i]);
    const int b = node_at(graph, loop[(i + 1) % loop.size()]);
    for (const auto partners :
         {graph.weak_partners_between_cells(a), graph.weak_partners_in_cell(a)}) {
      for (const auto other : partners) {
        if (!has_node(on_loop, other) && graph.is_weak(other, b) && visit(other)) return true;
      }
    }
  }
  return false;
}

}  // namespace

std::vector<Candidate> loop_eliminations(const ChainGraph& graph,
                                         const std::vector<ChainNode>& loop) {
  ChainBits eliminated{};
  for_each_elimination(graph, loop, [&](int node) {
    add_node(eliminated, node);
    return false;
  });
  std::vector<Candidate> candidates;
  for (std::size_t word = 0; word < eliminated.size(); ++word) {
    for (std::uint64_t rest = eliminated[word]; rest != 0; rest &= rest - 1)
      candidates.push_back(graph.candidate(static_cast<int>(word * 64) + std::countr_zero(rest)));
  }
  return candidates;
}

bool loop_eliminates(const ChainGraph& graph, const std::vector<ChainNode>& loop) {
  return for_each_elimination(graph, loop, [](int) { return true; });
}

}  // namespace nuperika
