#include "logic/static_chains/chain_walk.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace nuperika {

void ChainWalk::start(const ChainGraph& graph, ChainKind kind, int node, bool on) {
  graph_ = &graph;
  kind_ = kind;
  on_ = on;
  depth_ = 0;
  if (kind == ChainKind::x) {
    const int digit = graph.candidate(node).digit;
    first_word_ = graph.first_word(digit);
    end_word_ = graph.end_word(digit);
  } else {
    first_word_ = 0;
    end_word_ = graph.words();
  }
  for (int word = first_word_; word < end_word_; ++word) {
    seen_on_[word] = 0;
    seen_off_[word] = 0;
  }
  add_node(on ? seen_on_ : seen_off_, node);
  (on ? depth_on_ : depth_off_)[node] = 0;
  layer_[0] = static_cast<std::int16_t>(node);
  layer_size_ = 1;
}

bool ChainWalk::step() {
  const bool from_on = last_on();
  const auto depth = static_cast<std::int16_t>(depth_ + 1);
  int next_size = 0;
  if (from_on) {
    // A true candidate makes every weak partner false. Reached in node order:
    // the cell's lower digits, the digit's peers, the cell's higher digits.
    const auto reach = [&](int node, int other) {
      if (has_node(seen_off_, other)) return;
      add_node(seen_off_, other);
      parent_off_[other] = static_cast<std::int16_t>(node);
      depth_off_[other] = depth;
      next_[next_size++] = static_cast<std::int16_t>(other);
    };
    for (int i = 0; i < layer_size_; ++i) {
      const int node = layer_[i];
      const auto in_cell = graph_->weak_partners_in_cell(node);
      auto higher = in_cell.begin();
      if (kind_ == ChainKind::xy) {
        for (; higher != in_cell.end() && *higher < node; ++higher) reach(node, *higher);
      }
      if (kind_ == ChainKind::y) {
        // A Y-chain goes on from a false candidate only inside a cell of two:
        // the others lead nowhere, and no chain or loop ends false.
        for (const auto other : graph_->weak_partners_between_cells(node)) {
          if (graph_->strong_in_cell(other) >= 0) reach(node, other);
        }
      } else {
        for (const auto other : graph_->weak_partners_between_cells(node)) reach(node, other);
      }
      if (kind_ == ChainKind::xy) {
        for (; higher != in_cell.end(); ++higher) reach(node, *higher);
      }
    }
  } else {
    // A false candidate makes every strong partner true.
    const auto reach = [&](int node, int other) {
      if (other < 0 || has_node(seen_on_, other)) return;
      add_node(seen_on_, other);
      parent_on_[other] = static_cast<std::int16_t>(node);
      depth_on_[other] = depth;
      next_[next_size++] = static_cast<std::int16_t>(other);
    };
    for (int i = 0; i < layer_size_; ++i) {
      const int node = layer_[i];
      if (kind_ != ChainKind::y) {
        for (const auto other : graph_->strong_between_cells(node)) reach(node, other);
      }
      if (kind_ != ChainKind::x) reach(node, graph_->strong_in_cell(node));
    }
  }
  if (next_size == 0) return false;
  std::copy_n(next_.begin(), next_size, layer_.begin());
  layer_size_ = next_size;
  ++depth_;
  return true;
}

std::vector<ChainNode> ChainWalk::path_to(int node, bool on) const {
  std::vector<ChainNode> path(depth_of(node, on) + 1);
  for (auto at = path.rbegin();; on = !on) {
    *at = {graph_->candidate(node), on};
    if (++at == path.rend()) break;
    node = (on ? parent_on_ : parent_off_)[node];
  }
  return path;
}

std::span<const std::int16_t> ChainWalk::path_nodes_to(int node, bool on) {
  const int size = depth_of(node, on) + 1;
  for (int at = size;; on = !on) {
    path_[--at] = static_cast<std::int16_t>(node);
    if (at == 0) break;
    node = (on ? parent_on_ : parent_off_)[node];
  }
  return std::span(path_).first(size);
}

}  // namespace nuperika
