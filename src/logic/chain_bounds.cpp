#include "logic/chain_bounds.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace nuperika {

void ChainBounds::run(const ChainGraph& graph, ChainKind kind, bool forcing,
                      std::span<const ChainStart> starts, int max_depth) {
  // A walk of one digit meets only that digit's nodes, which lie together.
  int first = 0;
  int end = graph.size();
  if (kind == ChainKind::x && !starts.empty()) {
    first = graph.first_node(graph.candidate(starts.front().node).digit);
    end = graph.end_node(graph.candidate(starts.back().node).digit);
  }
  const auto from = static_cast<std::size_t>(first);
  const auto count = static_cast<std::size_t>(end - first);
  for (auto* bits : {&seen_on_, &seen_off_, &last_on_, &last_off_, &next_on_, &next_off_})
    std::fill_n(bits->begin() + static_cast<std::ptrdiff_t>(from), count, std::uint64_t{0});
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

  for (int depth = 1; depth <= max_depth && walking_ != 0; ++depth) {
    for (int node = first; node < end; ++node) spread(graph, kind, node);
    std::uint64_t moving = 0;
    for (std::size_t node = from; node < from + count; ++node) {
      last_on_[node] = next_on_[node] & ~seen_on_[node] & walking_;
      last_off_[node] = next_off_[node] & ~seen_off_[node] & walking_;
      seen_on_[node] |= last_on_[node];
      seen_off_[node] |= last_off_[node];
      next_on_[node] = 0;
      next_off_[node] = 0;
      moving |= last_on_[node] | last_off_[node];
    }
    if (moving == 0) return;
    // Each start's finds lie an odd number of links away: its opposite, or a
    // true candidate before the weak link back.
    if ((depth & 1) != 0) note_finds(graph, forcing, starts, depth);
  }
}

void ChainBounds::spread(const ChainGraph& graph, ChainKind kind, int node) {
  const auto at = static_cast<std::size_t>(node);
  // A true candidate makes every weak partner false.
  if (const std::uint64_t starts = last_on_[at]; starts != 0) {
    for (const auto other : graph.weak_partners_between_cells(node))
      next_off_[static_cast<std::size_t>(other)] |= starts;
    if (kind == ChainKind::xy) {
      for (const auto other : graph.weak_partners_in_cell(node))
        next_off_[static_cast<std::size_t>(other)] |= starts;
    }
  }
  // A false candidate makes every strong partner true.
  if (const std::uint64_t starts = last_off_[at]; starts != 0) {
    if (kind != ChainKind::y) {
      for (const auto other : graph.strong_between_cells(node)) {
        if (other >= 0) next_on_[static_cast<std::size_t>(other)] |= starts;
      }
    }
    if (kind != ChainKind::x) {
      const int other = graph.strong_in_cell(node);
      if (other >= 0) next_on_[static_cast<std::size_t>(other)] |= starts;
    }
  }
}

void ChainBounds::note_finds(const ChainGraph& graph, bool forcing,
                             std::span<const ChainStart> starts, int depth) {
  for (std::uint64_t rest = walking_; rest != 0; rest &= rest - 1) {
    const int i = std::countr_zero(rest);
    const std::uint64_t bit = std::uint64_t{1} << i;
    const ChainStart& start = starts[static_cast<std::size_t>(i)];
    const auto node = static_cast<std::size_t>(start.node);
    auto& chain = chain_depth_[static_cast<std::size_t>(i)];
    auto& loop = loop_depth_[static_cast<std::size_t>(i)];
    if (forcing && chain == none && ((start.on ? last_off_ : last_on_)[node] & bit) != 0)
      chain = static_cast<std::int16_t>(depth);
    if (!start.on && loop == none && depth >= 3) {
      // Back to the start by any weak link, as the walk closes its loops.
      bool closes = false;
      for (const auto other : graph.weak_partners_between_cells(start.node))
        closes = closes || (last_on_[static_cast<std::size_t>(other)] & bit) != 0;
      for (const auto other : graph.weak_partners_in_cell(start.node))
        closes = closes || (last_on_[static_cast<std::size_t>(other)] & bit) != 0;
      if (closes) loop = static_cast<std::int16_t>(depth);
    }
    if ((!forcing || chain != none) && (start.on || loop != none)) walking_ &= ~bit;
  }
}

}  // namespace nuperika
