#include "logic/static_chains/chain_step.hpp"

#include <algorithm>
#include <cstddef>

namespace nuperika {

namespace {

enum class LinkKinds { x, y, xy };

// From each candidate to the next: a true one's link is weak, a false one's strong.
LinkKinds link_kinds(const std::vector<ChainNode>& nodes, bool closed) {
  bool one_digit = true;
  bool cell_strong_only = true;
  const std::size_t links = closed ? nodes.size() : nodes.size() - 1;
  for (std::size_t i = 0; i < links; ++i) {
    const ChainNode& from = nodes[i];
    const ChainNode& to = nodes[(i + 1) % nodes.size()];
    const bool in_cell = from.candidate.cell == to.candidate.cell;
    if (from.candidate.digit != to.candidate.digit) one_digit = false;
    if (in_cell != !from.is_on) cell_strong_only = false;
  }
  return one_digit ? LinkKinds::x : cell_strong_only ? LinkKinds::y : LinkKinds::xy;
}

int node_at(const ChainGraph& graph, const Candidate& candidate) {
  return graph.node_of(candidate.cell, candidate.digit);
}

// The unit in which `a` and `b` are the only places of their digit.
int strong_unit(const ChainGraph& graph, const Candidate& a, const Candidate& b) {
  const int from = node_at(graph, a);
  const int to = node_at(graph, b);
  const auto& others = graph.strong_between_cells(from);
  for (std::size_t i = 0; i < others.size(); ++i) {
    if (others[i] == to) return graph.strong_units(from)[i];
  }
  return -1;
}

void fill_reason(const ChainGraph& graph, Step& step, bool closed) {
  const auto& nodes = step.chain;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const Candidate& here = nodes[i].candidate;
    if (std::find(step.cells.begin(), step.cells.end(), here.cell) == step.cells.end())
      step.cells.push_back(here.cell);
    step.digits |= 1u << here.digit;
    if (nodes[i].is_on || (!closed && i + 1 == nodes.size())) continue;
    const Candidate& next = nodes[(i + 1) % nodes.size()].candidate;
    if (next.cell == here.cell) continue;
    const int unit = strong_unit(graph, here, next);
    if (unit >= 0 && std::find(step.units.begin(), step.units.end(), unit) == step.units.end())
      step.units.push_back(unit);
  }
}

Step make_step(Technique technique, int length) {
  Step step;
  step.technique = technique;
  step.value_tenths = base_value_tenths(technique) + chain_length_tenths(length);
  return step;
}

}  // namespace

Step forcing_chain_step(const ChainGraph& graph, std::vector<ChainNode> chain) {
  // SE rates a forcing chain through cells of two as one of both kinds: of the
  // 112 puzzles the rated file gives a forcing chain of 7.1 to 7.4, 49 have a
  // shorter one of cells of two only, which at 6.6 would rate 0.2 to 0.4 lower.
  static constexpr Technique by_kinds[] = {Technique::forcing_x_chain, Technique::forcing_chain,
                                           Technique::forcing_chain};
  Step step = make_step(by_kinds[static_cast<int>(link_kinds(chain, false))],
                        static_cast<int>(chain.size()));
  const ChainNode& first = chain.front();
  (first.is_on ? step.eliminations : step.placements).push_back(first.candidate);
  step.chain = std::move(chain);
  fill_reason(graph, step, false);
  return step;
}

Step loop_step(const ChainGraph& graph, std::vector<ChainNode> loop,
               std::vector<Candidate> eliminations) {
  static constexpr Technique by_kinds[] = {Technique::x_cycle, Technique::y_cycle,
                                           Technique::xy_cycle};
  Step step = make_step(by_kinds[static_cast<int>(link_kinds(loop, true))],
                        loop_length(static_cast<int>(loop.size())));
  std::sort(eliminations.begin(), eliminations.end(), [](const Candidate& a, const Candidate& b) {
    return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
  });
  step.eliminations = std::move(eliminations);
  step.chain = std::move(loop);
  fill_reason(graph, step, true);
  return step;
}

}  // namespace nuperika
