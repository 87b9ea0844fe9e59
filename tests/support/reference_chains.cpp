#include "reference_chains.hpp"

#include <memory>

#include "logic/static_chains/chain_graph.hpp"
#include "logic/static_chains/chain_loops.hpp"
#include "logic/static_chains/chain_step.hpp"
#include "logic/static_chains/chain_walk.hpp"

namespace nuperika::testing {

namespace {

struct KindBases {
  ChainKind kind;
  int loop_tenths;
  int forcing_tenths;  // 0: the walk of both kinds finds this kind's forcing chains
};

constexpr KindBases kinds[] = {
    {ChainKind::x, 65, 66},
    {ChainKind::y, 65, 0},
    {ChainKind::xy, 70, 70},
};

class ReferenceChainSearch {
 public:
  explicit ReferenceChainSearch(const CandidateBoard& board) : graph_(board) {}

  std::optional<Step> run() {
    for (const auto& bases : kinds) {
      for (int node = 0; node < graph_.size(); ++node) {
        walk_from(bases, node, true);
        walk_from(bases, node, false);
      }
    }
    return std::move(best_);
  }

 private:
  bool beats(int value, int length) const {
    return !best_ || value < best_->value_tenths ||
           (value == best_->value_tenths && length < static_cast<int>(best_->chain.size()));
  }

  void offer(Step step) {
    if (beats(step.value_tenths, static_cast<int>(step.chain.size()))) best_ = std::move(step);
  }

  void walk_from(const KindBases& bases, int node, bool on) {
    if (on && bases.forcing_tenths == 0) return;
    if (!on && bases.kind == ChainKind::y && graph_.strong_in_cell(node) < 0) return;
    walk_.start(graph_, bases.kind, node, on);
    for (;;) {
      const int reached = walk_.depth() + 2;
      const int shortest = reached + (reached & 1);
      const bool loop_may_beat =
          !on && beats(bases.loop_tenths + chain_length_tenths(loop_length(shortest)),
                       loop_length(shortest));
      const bool chain_may_beat =
          bases.forcing_tenths > 0 &&
          beats(bases.forcing_tenths + chain_length_tenths(shortest), shortest);
      if ((!loop_may_beat && !chain_may_beat) || !walk_.step()) return;
      if (bases.forcing_tenths > 0 && walk_.reached_last(node, !on) &&
          beats(bases.forcing_tenths + chain_length_tenths(reached), reached))
        offer(forcing_chain_step(graph_, walk_.path_to(node, !on)));
      if (!on && walk_.last_on() && walk_.depth() >= 3 && loop_may_beat) close_loops(node);
    }
  }

  void close_loops(int node) {
    for (const auto other : walk_.last_layer()) {
      if (!graph_.is_weak(other, node)) continue;
      auto loop = walk_.path_to(other, true);
      if (!is_simple_loop(graph_, loop)) continue;
      auto eliminations = loop_eliminations(graph_, loop);
      if (!eliminations.empty()) offer(loop_step(graph_, std::move(loop), std::move(eliminations)));
    }
  }

  ChainGraph graph_;
  ChainWalk walk_;
  std::optional<Step> best_;
};

}  // namespace

std::optional<Step> reference_find_chain_step(const CandidateBoard& board) {
  return std::make_unique<ReferenceChainSearch>(board)->run();
}

}  // namespace nuperika::testing
