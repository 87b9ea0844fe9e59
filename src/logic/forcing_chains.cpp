#include "logic/forcing_chains.hpp"

#include <array>
#include <bit>
#include <cstddef>
#include <memory>
#include <vector>

#include "logic/board_scan.hpp"
#include "logic/forcing_trace.hpp"

namespace nuperika {

namespace {

using CandidateBits = ForcingTrace::CandidateBits;

// One branch of an instance: the trace it follows and the implication it ends at.
struct BranchEnd {
  const ForcingTrace* trace = nullptr;
  int end = 0;
};

// The best instance found so far, kept as the traces' ends until it is shown.
struct Instance {
  int value_tenths = 0;
  int length = 0;
  int conclusion = 0;  // a state: true places the digit, false takes it away
  std::vector<BranchEnd> branches;
  int kind = 0;  // as Step::type: 1 contradiction, 2 truth and falsity, 3 cell, 4 unit
  int start_cell = -1;
  int start_unit = -1;
  unsigned digits = 0;
};

class ForcingSearch {
 public:
  ForcingSearch(const CandidateBoard& board, Technique technique, Propagation propagation)
      : board_(board), start_(board), technique_(technique), propagation_(propagation) {}

  std::optional<Step> nishio() {
    for (int cell = 0; cell < cell_count; ++cell) {
      for (unsigned rest = board_.candidates(cell); rest != 0; rest &= rest - 1) {
        const int state = state_of(cell, lowest_bit(rest), true);
        const ForcingTrace& trace = trace_of(state);
        if (trace.contradiction() >= 0) offer_contradiction(trace, state);
      }
    }
    return step();
  }

  std::optional<Step> multiple(bool with_binary) {
    if (with_binary) {
      for (int cell = 0; cell < cell_count; ++cell) {
        for (unsigned rest = board_.candidates(cell); rest != 0; rest &= rest - 1) {
          const int on = state_of(cell, lowest_bit(rest), true);
          const ForcingTrace& if_on = trace_of(on);
          const ForcingTrace& if_off = trace_of(on ^ 1);
          if (if_on.contradiction() >= 0) offer_contradiction(if_on, on);
          if (if_off.contradiction() >= 0) offer_contradiction(if_off, on ^ 1);
          if (if_on.contradiction() < 0 && if_off.contradiction() < 0) {
            const ForcingTrace* both[] = {&if_on, &if_off};
            offer_common(both, 2, cell, -1);
          }
        }
      }
    }
    for (int cell = 0; cell < cell_count; ++cell) {
      const unsigned digits = board_.candidates(cell);
      if (bit_count(digits) < 2) continue;
      std::array<const ForcingTrace*, 9> branches{};
      int count = 0;
      for (unsigned rest = digits; rest != 0; rest &= rest - 1)
        branches[static_cast<std::size_t>(count++)] =
            &trace_of(state_of(cell, lowest_bit(rest), true));
      offer_common(branches.data(), count, cell, -1);
    }
    const auto& places = start_.places;
    for (int unit = 0; unit < unit_count; ++unit) {
      for (int digit = 1; digit <= 9; ++digit) {
        const unsigned at = places[static_cast<std::size_t>(unit)][static_cast<std::size_t>(digit)];
        if (bit_count(at) < 2) continue;
        std::array<const ForcingTrace*, 9> branches{};
        int count = 0;
        for (unsigned rest = at; rest != 0; rest &= rest - 1) {
          branches[static_cast<std::size_t>(count++)] =
              &trace_of(state_of(unit_cell(unit, lowest_bit(rest)), digit, true));
        }
        offer_common(branches.data(), count, -1, unit, 1u << digit);
      }
    }
    return step();
  }

 private:
  const ForcingTrace& trace_of(int state) {
    auto& slot = traces_[static_cast<std::size_t>(state)];
    if (!slot) {
      slot = std::make_unique<ForcingTrace>();
      slot->run(start_, state, propagation_);
    }
    return *slot;
  }

  bool beats(int value, int length) const {
    return !best_ || value < best_->value_tenths ||
           (value == best_->value_tenths && length < best_->length);
  }

  void offer(Instance instance) {
    instance.value_tenths = base_value_tenths(technique_) + chain_length_tenths(instance.length);
    if (beats(instance.value_tenths, instance.length)) best_ = std::move(instance);
  }

  // The assumption `start` leads to a candidate both true and false: it is wrong.
  void offer_contradiction(const ForcingTrace& trace, int start) {
    Instance instance;
    instance.conclusion = start ^ 1;
    instance.branches = {{&trace, trace.clashed_with()}, {&trace, trace.contradiction()}};
    if (state_on(trace.state(trace.clashed_with())))
      std::swap(instance.branches[0], instance.branches[1]);
    instance.length =
        trace.chain_length(trace.contradiction()) + trace.chain_length(trace.clashed_with());
    instance.kind = 1;
    instance.start_cell = state_cell(start);
    instance.digits = 1u << state_digit(start);
    offer(std::move(instance));
  }

  // What every branch implies holds, whichever is true.
  void offer_common(const ForcingTrace* const* branches, int count, int cell, int unit,
                    unsigned digits = 0) {
    CandidateBits on = branches[0]->on_bits();
    CandidateBits off = branches[0]->off_bits();
    for (int i = 1; i < count; ++i) {
      for (std::size_t w = 0; w < on.size(); ++w) {
        on[w] &= branches[i]->on_bits()[w];
        off[w] &= branches[i]->off_bits()[w];
      }
    }
    for (int side = 0; side < 2; ++side) {
      const CandidateBits& bits = side == 0 ? on : off;
      for (std::size_t w = 0; w < bits.size(); ++w) {
        for (std::uint64_t rest = bits[w]; rest != 0; rest &= rest - 1) {
          const int candidate = static_cast<int>(w) * 64 + std::countr_zero(rest);
          const int state = candidate * 2 + (side == 0 ? 1 : 0);
          Instance instance;
          instance.conclusion = state;
          for (int i = 0; i < count; ++i) {
            const int end = branches[i]->index_of(state);
            instance.branches.push_back({branches[i], end});
            instance.length += branches[i]->chain_length(end);
            if (!beats(base_value_tenths(technique_) + chain_length_tenths(instance.length),
                       instance.length))
              break;
          }
          if (static_cast<int>(instance.branches.size()) < count) continue;
          instance.kind = unit >= 0                                                            ? 4
                          : count == 2 && branches[0]->state(0) == (branches[1]->state(0) ^ 1) ? 2
                                                                                               : 3;
          instance.start_cell = cell;
          instance.start_unit = unit;
          instance.digits = digits != 0 ? digits : board_.candidates(cell);
          offer(std::move(instance));
        }
      }
    }
  }

  std::optional<Step> step() const {
    if (!best_) return std::nullopt;
    Step step;
    step.technique = technique_;
    step.value_tenths = best_->value_tenths;
    step.type = best_->kind;
    step.digits = best_->digits;
    if (best_->start_unit >= 0) {
      step.units.push_back(best_->start_unit);
      const int digit = lowest_bit(best_->digits);
      for (const auto cell : unit_cells[static_cast<std::size_t>(best_->start_unit)]) {
        if (board_.has(cell, digit)) step.cells.push_back(cell);
      }
    } else {
      step.cells.push_back(best_->start_cell);
    }
    for (const auto& branch : best_->branches) {
      ChainBranch shown;
      for (const int index : branch.trace->chain_to(branch.end)) {
        const int state = branch.trace->state(index);
        shown.nodes.push_back({{state_cell(state), state_digit(state)}, state_on(state)});
      }
      step.branches.push_back(std::move(shown));
    }
    const Candidate concluded{state_cell(best_->conclusion), state_digit(best_->conclusion)};
    (state_on(best_->conclusion) ? step.placements : step.eliminations).push_back(concluded);
    return step;
  }

  const CandidateBoard& board_;
  ForcingBoard start_;
  Technique technique_;
  Propagation propagation_;
  std::array<std::unique_ptr<ForcingTrace>, forcing_states> traces_{};
  std::optional<Instance> best_;
};

std::optional<Step> search(const CandidateBoard& board, Technique technique,
                           Propagation propagation, bool nishio, bool with_binary) {
  // The traces are far too large for a small thread stack.
  auto found = std::make_unique<ForcingSearch>(board, technique, propagation);
  return nishio ? found->nishio() : found->multiple(with_binary);
}

}  // namespace

std::optional<Step> find_nishio_step(const CandidateBoard& board) {
  return search(board, Technique::nishio_forcing_chain, Propagation::one_digit, true, false);
}

std::optional<Step> find_multiple_forcing_step(const CandidateBoard& board) {
  return search(board, Technique::multiple_forcing_chains, Propagation::static_links, false, false);
}

std::optional<Step> find_dynamic_forcing_step(const CandidateBoard& board) {
  return search(board, Technique::dynamic_forcing_chains, Propagation::dynamic, false, true);
}

std::optional<Step> find_dynamic_plus_step(const CandidateBoard& board) {
  return search(board, Technique::dynamic_forcing_chains_plus, Propagation::dynamic_plus, false,
                true);
}

}  // namespace nuperika
