#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "logic/static_chains/chain_graph.hpp"

namespace nuperika {

// A walk's starting assumption: the candidate taken true or false.
struct ChainStart {
  int node = 0;
  bool on = false;
};

// How soon each walk of a batch can find anything, without the paths: the walks
// of ChainWalk from up to 64 starts at once, one bit a start, breadth first. For
// each start, the depth at which it first reaches its own opposite (where its
// forcing chain ends) and, for a false start, the first odd depth of 3 or more
// at which a candidate just reached true is weakly linked back to it (where a
// loop may close). The depths are the walk's own, so a walk whose first finds
// cannot beat the best need not be taken.
class ChainBounds {
 public:
  static constexpr int batch = 64;
  static constexpr int none = -1;

  // Without `forcing`, only loops are looked for.
  void start(const ChainGraph& graph, ChainKind kind, bool forcing,
             std::span<const ChainStart> starts);

  // Takes one more link from every start still walking; false when none of
  // them reaches anything new.
  bool step();
  int depth() const { return depth_; }
  std::span<const ChainStart> starts() const { return starts_; }

  // None while not found.
  int chain_depth(int start) const { return chain_depth_[start]; }
  int loop_depth(int start) const { return loop_depth_[start]; }
  // A start stops once it has found all it looks for or reaches nothing new.
  bool is_walking(int start) const { return (walking_ >> start & 1u) != 0; }
  void stop(int start) { walking_ &= ~(std::uint64_t{1} << start); }

 private:
  // What the starts have done with one node, one bit a start, kept together:
  // reached it true or false, and reached it so at a depth of each parity (the
  // last depth's and the next's take turns).
  struct alignas(64) NodeStarts {
    std::uint64_t seen_on = 0;
    std::uint64_t seen_off = 0;
    std::array<std::uint64_t, 2> on{};
    std::array<std::uint64_t, 2> off{};
    // The false starts this node is weakly linked to: where it turns true,
    // their loops may close.
    std::uint64_t closes = 0;
  };

  NodeStarts& at(int node) { return nodes_[node]; }
  const NodeStarts& at(int node) const { return nodes_[node]; }

  // Calls visit(node) for every node the walks of the kind can reach.
  template <ChainKind kind, typename Visit>
  void for_each_node(Visit&& visit);
  template <ChainKind kind>
  void spread();
  template <ChainKind kind>
  void prepare();
  void note_finds();

  const ChainGraph* graph_ = nullptr;
  ChainKind kind_ = ChainKind::xy;
  bool forcing_ = true;
  std::span<const ChainStart> starts_;
  int first_ = 0;
  int end_ = 0;
  int depth_ = 0;
  std::uint64_t walking_ = 0;
  // The starts that reached something new at the last depth, and the false
  // ones among them whose loops may close there.
  std::uint64_t moving_ = 0;
  std::uint64_t closing_ = 0;
  // The starts taken true, and those whose chain or loop has been found.
  std::uint64_t on_starts_ = 0;
  std::uint64_t chained_ = 0;
  std::uint64_t looped_ = 0;
  // Set for the nodes the kind reaches in start(), not before.
  std::array<NodeStarts, max_chain_nodes> nodes_;
  // Where each start's chain ends: its node's opposite states.
  std::array<const std::array<std::uint64_t, 2>*, batch> opposite_{};
  std::array<std::int16_t, batch> chain_depth_{};
  std::array<std::int16_t, batch> loop_depth_{};
};

}  // namespace nuperika
