#include "logic/chain_loops.hpp"

#include <cstddef>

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

std::vector<Candidate> loop_eliminations(const ChainGraph& graph,
                                         const std::vector<ChainNode>& loop) {
  ChainBits on_loop{};
  for (const auto& node : loop) add_node(on_loop, node_at(graph, node));
  ChainBits eliminated{};
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const int a = node_at(graph, loop[i]);
    const int b = node_at(graph, loop[(i + 1) % loop.size()]);
    for (int word = 0; word < graph.words(); ++word) {
      const auto w = static_cast<std::size_t>(word);
      eliminated[w] |= (graph.weak_between_cells(a)[w] | graph.weak_in_cell(a)[w]) &
                       (graph.weak_between_cells(b)[w] | graph.weak_in_cell(b)[w]) & ~on_loop[w];
    }
  }
  std::vector<Candidate> candidates;
  for (int node = 0; node < graph.size(); ++node) {
    if (has_node(eliminated, node)) candidates.push_back(graph.candidate(node));
  }
  return candidates;
}

}  // namespace nuperika
