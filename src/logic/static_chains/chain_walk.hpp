#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "logic/static_chains/chain_graph.hpp"

namespace nuperika {

// What one assumption implies, shortest first: a candidate taken as true makes
// its weak partners false, one taken as false makes its strong partners true.
// Breadth first over (candidate, true or false), one link a step, in bounded
// arrays: the walks of the later nested chains run on small thread stacks.
class ChainWalk {
 public:
  void start(const ChainGraph& graph, ChainKind kind, int node, bool on);

  // Takes one more link from every state the last step reached; false when it
  // reaches nothing new.
  bool step();

  // The links from the start to the states the last step reached; they are all
  // true (on) or all false.
  int depth() const { return depth_; }
  bool last_on() const { return on_ != ((depth_ & 1) != 0); }
  bool reached(int node, bool on) const { return has_node(on ? seen_on_ : seen_off_, node); }
  bool reached_last(int node, bool on) const {
    return reached(node, on) && on == last_on() && depth_of(node, on) == depth_;
  }

  // The candidates the last step reached.
  std::span<const std::int16_t> last_layer() const { return std::span(layer_).first(layer_size_); }

  // The states from the start to (node, on), first to last; (node, on) must be reached.
  std::vector<ChainNode> path_to(int node, bool on) const;
  // The same path's nodes, in a buffer of the walk's own that the next call overwrites.
  std::span<const std::int16_t> path_nodes_to(int node, bool on);

 private:
  int depth_of(int node, bool on) const { return (on ? depth_on_ : depth_off_)[node]; }

  const ChainGraph* graph_ = nullptr;
  ChainKind kind_ = ChainKind::xy;
  bool on_ = true;
  int depth_ = 0;
  int first_word_ = 0;
  int end_word_ = 0;
  ChainBits seen_on_{};
  ChainBits seen_off_{};
  // Read only where seen: no clearing between walks.
  std::array<std::int16_t, max_chain_nodes> parent_on_{};
  std::array<std::int16_t, max_chain_nodes> parent_off_{};
  std::array<std::int16_t, max_chain_nodes> depth_on_{};
  std::array<std::int16_t, max_chain_nodes> depth_off_{};
  std::array<std::int16_t, max_chain_nodes> layer_{};
  std::array<std::int16_t, max_chain_nodes> next_{};
  // Each state is reached once: a path has at most every one of them.
  std::array<std::int16_t, std::size_t{2} * max_chain_nodes> path_{};
  int layer_size_ = 0;
};

}  // namespace nuperika
