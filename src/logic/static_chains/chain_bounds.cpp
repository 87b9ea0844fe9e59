#include "logic/static_chains/chain_bounds.hpp"

#include <bit>
#include <cstddef>

namespace nuperika {

template <ChainKind kind, typename Visit>
void ChainBounds::for_each_node(Visit&& visit) {
  if constexpr (kind == ChainKind::y) {
    for (const auto node : graph_->pair_nodes()) visit(node);
  } else {
    for (int node = first_; node < end_; ++node) visit(node);
  }
}

void ChainBounds::start(const ChainGraph& graph, ChainKind kind, bool forcing,
                        std::span<const ChainStart> starts) {
  graph_ = &graph;
  kind_ = kind;
  forcing_ = forcing;
  starts_ = starts;
  depth_ = 0;
  // A walk of one digit meets only that digit's nodes, which lie together.
  first_ = 0;
  end_ = graph.size();
  if (kind == ChainKind::x && !starts.empty()) {
    first_ = graph.first_node(graph.candidate(starts.front().node).digit);
    end_ = graph.end_node(graph.candidate(starts.back().node).digit);
  }
  switch (kind) {
    case ChainKind::x:
      prepare<ChainKind::x>();
      break;
    case ChainKind::y:
      prepare<ChainKind::y>();
      break;
    case ChainKind::xy:
      prepare<ChainKind::xy>();
      break;
  }
}

template <ChainKind kind>
void ChainBounds::prepare() {
  for_each_node<kind>([&](int node) { at(node) = {}; });
  chain_depth_.fill(none);
  loop_depth_.fill(none);
  walking_ = 0;
  on_starts_ = 0;
  chained_ = 0;
  looped_ = 0;
  for (std::size_t i = 0; i < starts_.size(); ++i) {
    const std::uint64_t bit = std::uint64_t{1} << i;
    const ChainStart& start = starts_[i];
    NodeStarts& node = at(start.node);
    (start.on ? node.on[0] : node.off[0]) |= bit;
    opposite_[i] = start.on ? &node.off : &node.on;
    walking_ |= bit;
    if (start.on) on_starts_ |= bit;
    if (start.on) continue;
    // The partners a walk of the kind can reach true.
    for (const auto other : graph_->weak_partners_between_cells(start.node)) {
      if (kind != ChainKind::y || graph_->strong_in_cell(other) >= 0) at(other).closes |= bit;
    }
    if constexpr (kind != ChainKind::x) {
      for (const auto other : graph_->weak_partners_in_cell(start.node)) {
        if (kind != ChainKind::y || graph_->strong_in_cell(other) >= 0) at(other).closes |= bit;
      }
    }
  }
}

template <ChainKind kind>
void ChainBounds::spread() {
  const int last = depth_ & 1;
  const int next = last ^ 1;
  const std::uint64_t walking = walking_;
  std::uint64_t moving = 0;
  std::uint64_t closing = 0;
  // What is new to a node is taken at once, so no pass over all nodes follows.
  // A start reaches a node's truth only at depths of one parity, so `seen`
  // need only hold the depths before the last, taken in as each node spreads.
  const auto reach_off = [&](int node, std::uint64_t starts) {
    NodeStarts& to = at(node);
    const std::uint64_t fresh = starts & ~to.seen_off;
    to.off[next] |= fresh;
    moving |= fresh;
  };
  const auto reach_on = [&](int node, std::uint64_t starts) {
    NodeStarts& to = at(node);
    const std::uint64_t fresh = starts & ~to.seen_on;
    to.on[next] |= fresh;
    moving |= fresh;
    closing |= fresh & to.closes;
  };
  for_each_node<kind>([&](int node) {
    NodeStarts& from = at(node);
    if ((from.on[last] | from.off[last]) == 0) return;
    const std::uint64_t on = from.on[last] & walking;
    const std::uint64_t off = from.off[last] & walking;
    from.seen_on |= from.on[last];
    from.seen_off |= from.off[last];
    // Cleared for the depth after the next.
    from.on[last] = 0;
    from.off[last] = 0;
    // A true candidate makes every weak partner false.
    if (on != 0) {
      for (const auto other : graph_->weak_partners_between_cells(node)) {
        // A Y-chain goes on from a false candidate only inside a cell of two.
        if (kind != ChainKind::y || graph_->strong_in_cell(other) >= 0) reach_off(other, on);
      }
      if constexpr (kind == ChainKind::xy) {
        for (const auto other : graph_->weak_partners_in_cell(node)) reach_off(other, on);
      }
    }
    // A false candidate makes every strong partner true.
    if (off != 0) {
      if constexpr (kind != ChainKind::y) {
        for (const auto other : graph_->strong_between_cells(node)) {
          if (other >= 0) reach_on(other, off);
        }
      }
      if constexpr (kind != ChainKind::x) {
        const int other = graph_->strong_in_cell(node);
        if (other >= 0) reach_on(other, off);
      }
    }
  });
  moving_ = moving;
  closing_ = closing;
}

bool ChainBounds::step() {
  if (walking_ == 0) return false;
  // The kind chosen once a depth, not once a node.
  switch (kind_) {
    case ChainKind::x:
      spread<ChainKind::x>();
      break;
    case ChainKind::y:
      spread<ChainKind::y>();
      break;
    case ChainKind::xy:
      spread<ChainKind::xy>();
      break;
  }
  ++depth_;
  walking_ &= moving_;
  // Each start's finds lie an odd number of links away: its opposite, or a
  // true candidate before the weak link back.
  if ((depth_ & 1) != 0) note_finds();
  return moving_ != 0;
}

void ChainBounds::note_finds() {
  const int last = depth_ & 1;
  if (forcing_) {
    for (std::uint64_t rest = walking_ & ~chained_; rest != 0; rest &= rest - 1) {
      const int i = std::countr_zero(rest);
      const std::uint64_t bit = std::uint64_t{1} << i;
      if (((*opposite_[i])[last] & bit) == 0) continue;
      chain_depth_[i] = static_cast<std::int16_t>(depth_);
      chained_ |= bit;
    }
  }
  // Back to the start by any weak link, as the walk closes its loops.
  if (depth_ >= 3) {
    for (std::uint64_t rest = closing_ & walking_ & ~on_starts_ & ~looped_; rest != 0;
         rest &= rest - 1) {
      const int i = std::countr_zero(rest);
      loop_depth_[i] = static_cast<std::int16_t>(depth_);
      looped_ |= std::uint64_t{1} << i;
    }
  }
  // Done once all it looks for is found.
  walking_ &= ~((forcing_ ? chained_ : ~std::uint64_t{0}) & (on_starts_ | looped_));
}

}  // namespace nuperika
