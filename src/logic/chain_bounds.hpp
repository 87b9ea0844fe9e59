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

  // Without `forcing`, only loops are looked for.
  void start(const ChainGraph& graph, ChainKind kind, bool forcing,
             std::span<const ChainStart> starts);

  // Takes one more link from every start still walking; false when none of
  // them reaches anything new.
  bool step();
  int depth() const { return depth_; }
  std::span<const ChainStart> starts() const { return starts_; }

  // None while not found.
  int chain_depth(int start) const { return chain_depth_[static_cast<std::size_t>(start)]; }
  int loop_depth(int start) const { return loop_depth_[static_cast<std::size_t>(start)]; }
  // A start stops once it has found all it looks for or reaches nothing new.
  bool is_walking(int start) const { return (walking_ >> start & 1u) != 0; }
  void stop(int start) { walking_ &= ~(std::uint64_t{1} << start); }

 private:
  template <ChainKind kind>
  void spread();
  void note_finds();

  const ChainGraph* graph_ = nullptr;
  ChainKind kind_ = ChainKind::xy;
  bool forcing_ = true;
  std::span<const ChainStart> starts_;
  int first_ = 0;
  int end_ = 0;
  int depth_ = 0;
  std::uint64_t walking_ = 0;
  // By node, from first_ to end_: the starts that have reached it true or
  // false, those that reached it at the last depth, and those that reach it at
  // the next. Set in start(), not before.
  std::array<std::uint64_t, max_chain_nodes> seen_on_;
  std::array<std::uint64_t, max_chain_nodes> seen_off_;
  std::array<std::uint64_t, max_chain_nodes> last_on_;
  std::array<std::uint64_t, max_chain_nodes> last_off_;
  std::array<std::uint64_t, max_chain_nodes> next_on_;
  std::array<std::uint64_t, max_chain_nodes> next_off_;
  std::array<std::int16_t, batch> chain_depth_{};
  std::array<std::int16_t, batch> loop_depth_{};
};

}  // namespace nuperika
