#include "logic/chain_bounds.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace nuperika {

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
  const auto from = static_cast<std::ptrdiff_t>(first_);
  const auto count = static_cast<std::size_t>(end_ - first_);
  for (auto* bits : {&seen_on_, &seen_off_, &last_on_, &last_off_, &next_on_, &next_off_})
    std::fill_n(bits->begin() + from, count, std::uint64_t{0});
  chain_depth_.fill(none);
  loop_depth_.fill(none);

  walking_ = 0;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const std::uint64_t bit = std::uint64_t{1} << i;
    const auto node = static_cast<std::size_t>(starts[i].node);
    (starts[i].on ? seen_on_ : seen_off_)[node] |= bit;
    (starts[i].on ? last_on_ : last_off_)[node] |= bit;
    walking_ |= bit;
  }
}

template <ChainKind kind>
void ChainBounds::spread() {
  for (int node = first_; node < end_; ++node) {
    const auto at = static_cast<std::size_t>(node);
    // A true candidate makes every weak partner false.
    if (const std::uint64_t starts = last_on_[at]; starts != 0) {
      for (const auto other : graph_->weak_partners_between_cells(node))
        next_off_[static_cast<std::size_t>(other)] |= starts;
      if constexpr (kind == ChainKind::xy) {
        for (const auto other : graph_->weak_partners_in_cell(node))
          next_off_[static_cast<std::size_t>(other)] |= starts;
      }
    }
    // A false candidate makes every strong partner true.
    if (const std::uint64_t starts = last_off_[at]; starts != 0) {
      if constexpr (kind != ChainKind::y) {
        for (const auto other : graph_->strong_between_cells(node)) {
          if (other >= 0) next_on_[static_cast<std::size_t>(other)] |= starts;
        }
      }
      if constexpr (kind != ChainKind::x) {
        const int other = graph_->strong_in_cell(node);
        if (other >= 0) next_on_[static_cast<std::size_t>(other)] |= starts;
      }
    }
  }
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
  std::uint64_t moving = 0;
  for (auto node = static_cast<std::size_t>(first_); node < static_cast<std::size_t>(end_);
       ++node) {
    last_on_[node] = next_on_[node] & ~seen_on_[node] & walking_;
    last_off_[node] = next_off_[node] & ~seen_off_[node] & walking_;
    seen_on_[node] |= last_on_[node];
    seen_off_[node] |= last_off_[node];
    next_on_[node] = 0;
    next_off_[node] = 0;
    moving |= last_on_[node] | last_off_[node];
  }
  ++depth_;
  walking_ &= moving;
  // Each start's finds lie an odd number of links away: its opposite, or a
  // true candidate before the weak link back.
  if ((depth_ & 1) != 0) note_finds();
  return moving != 0;
}

void ChainBounds::note_finds() {
  for (std::uint64_t rest = walking_; rest != 0; rest &= rest - 1) {
    const int i = std::countr_zero(rest);
    const std::uint64_t bit = std::uint64_t{1} << i;
    const ChainStart& start = starts_[static_cast<std::size_t>(i)];
    const auto node = static_cast<std::size_t>(start.node);
    auto& chain = chain_depth_[static_cast<std::size_t>(i)];
    auto& loop = loop_depth_[static_cast<std::size_t>(i)];
    if (forcing_ && chain == none && ((start.on ? last_off_ : last_on_)[node] & bit) != 0)
      chain = static_cast<std::int16_t>(depth_);
    if (!start.on && loop == none && depth_ >= 3) {
      // Back to the start by any weak link, as the walk closes its loops.
      bool closes = false;
      for (const auto other : graph_->weak_partners_between_cells(start.node))
        closes = closes || (last_on_[static_cast<std::size_t>(other)] & bit) != 0;
      for (const auto other : graph_->weak_partners_in_cell(start.node))
        closes = closes || (last_on_[static_cast<std::size_t>(other)] & bit) != 0;
      if (closes) loop = static_cast<std::int16_t>(depth_);
    }
    if ((!forcing_ || chain != none) && (start.on || loop != none)) walking_ &= ~bit;
  }
}

}  // namespace nuperika
