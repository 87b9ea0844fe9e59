#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "logic/chain_graph.hpp"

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

  // Walks at most `max_depth` links; a start that finds nothing by then gets
  // none. Without `forcing`, only loops are looked for.
  void run(const ChainGraph& graph, ChainKind kind, bool forcing,
           std::span<const ChainStart> starts, int max_depth);

  int chain_depth(int start) const { return chain_depth_[static_cast<std::size_t>(start)]; }
  int loop_depth(int start) const { return loop_depth_[static_cast<std::size_t>(start)]; }

 private:
  void spread(const ChainGraph& graph, ChainKind kind, int node);
  void note_finds(const ChainGraph& graph, bool forcing, std::span<const ChainStart> starts,
                  int depth);

  // By node: the starts that have reached it true or false, those that reached
  // it at the last depth, and those that reach it at the next.
  std::array<std::uint64_t, max_chain_nodes> seen_on_{};
  std::array<std::uint64_t, max_chain_nodes> seen_off_{};
  std::array<std::uint64_t, max_chain_nodes> last_on_{};
  std::array<std::uint64_t, max_chain_nodes> last_off_{};
  std::array<std::uint64_t, max_chain_nodes> next_on_{};
  std::array<std::uint64_t, max_chain_nodes> next_off_{};
  std::uint64_t walking_ = 0;  // the starts still looking for something
  std::array<std::int16_t, batch> chain_depth_{};
  std::array<std::int16_t, batch> loop_depth_{};
};

}  // namespace nuperika
