#include "logic/solve/logic_solver.hpp"

#include <array>
#include <limits>

#include "logic/forcing_chains/forcing_chains.hpp"
#include "logic/static_chains/static_chains.hpp"
#include "logic/techniques/aligned_exclusion.hpp"
#include "logic/techniques/bug.hpp"
#include "logic/techniques/fish.hpp"
#include "logic/techniques/intersections.hpp"
#include "logic/techniques/singles.hpp"
#include "logic/techniques/subsets.hpp"
#include "logic/techniques/uniqueness.hpp"
#include "logic/techniques/wings.hpp"

namespace nuperika {

namespace {

using Finder = std::optional<Step> (*)(const CandidateBoard&);

// The rows of the order, each with the technique its base value is that of
// (the chains are one row, at the place of the first of them) and its
// finder. The base values never fall from one row to the next.
struct OrderRow {
  Technique technique;
  Finder find;
};

constexpr std::array<OrderRow, 34> rows{{
    {Technique::full_house, find_full_house},
    {Technique::hidden_single_block, find_hidden_single_block},
    {Technique::hidden_single_line, find_hidden_single_line},
    {Technique::direct_pointing, find_direct_pointing},
    {Technique::direct_claiming, find_direct_claiming},
    {Technique::direct_hidden_pair, find_direct_hidden_pair},
    {Technique::naked_single, find_naked_single},
    {Technique::direct_hidden_triple, find_direct_hidden_triple},
    {Technique::pointing, find_pointing},
    {Technique::claiming, find_claiming},
    {Technique::naked_pair, find_naked_pair},
    {Technique::x_wing, find_x_wing},
    {Technique::hidden_pair, find_hidden_pair},
    {Technique::naked_triple, find_naked_triple},
    {Technique::swordfish, find_swordfish},
    {Technique::hidden_triple, find_hidden_triple},
    {Technique::xy_wing, find_xy_wing},
    {Technique::xyz_wing, find_xyz_wing},
    {Technique::unique_rectangle, find_unique_rectangle},
    {Technique::naked_quad, find_naked_quad},
    {Technique::jellyfish, find_jellyfish},
    {Technique::hidden_quad, find_hidden_quad},
    {Technique::bug_type_1, find_bug_type_1},
    {Technique::bug, find_bug},
    {Technique::aligned_pair_exclusion, find_aligned_pair_exclusion},
    {Technique::x_cycle, find_chain_step},
    {Technique::aligned_triple_exclusion, find_aligned_triple_exclusion},
    {Technique::nishio_forcing_chain, find_nishio_step},
    {Technique::multiple_forcing_chains, find_multiple_forcing_step},
    {Technique::dynamic_forcing_chains, find_dynamic_forcing_step},
    {Technique::dynamic_forcing_chains_plus, find_dynamic_plus_step},
    {Technique::nested_forcing_chains_2, find_nested_forcing_step_2},
    {Technique::nested_forcing_chains_3, find_nested_forcing_step_3},
    {Technique::nested_forcing_chains_4, find_nested_forcing_step_4},
}};

// The next step of a row whose base value is at most `most_tenths`.
std::optional<Step> next_step_up_to(const CandidateBoard& board, int most_tenths) {
  for (const OrderRow& row : rows) {
    if (base_value_tenths(row.technique) > most_tenths) break;
    if (auto step = row.find(board)) return step;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Step> next_step(const CandidateBoard& board) {
  for (const OrderRow& row : rows) {
    if (auto step = row.find(board)) return step;
  }
  return std::nullopt;
}

std::optional<Step> find_by(Technique technique, const CandidateBoard& board) {
  int row = static_cast<int>(technique);
  if (row > static_cast<int>(Technique::x_cycle)) {
    row = is_chain(technique) ? static_cast<int>(Technique::x_cycle) : row - 5;
  }
  return rows[static_cast<std::size_t>(row)].find(board);
}

void apply_step(CandidateBoard& board, const Step& step) {
  for (const auto& placed : step.placements) board.place(placed.cell, placed.digit);
  for (const auto& gone : step.eliminations) board.eliminate(gone.cell, gone.digit);
}

namespace {

// A solve's rating, taken a step at a time as the steps come.
class RatingTally {
 public:
  void take(const Step& step) {
    if (!taken_) rating_.ed_tenths = step.value_tenths;
    taken_ = true;
    if (step.value_tenths > rating_.er_tenths) {
      rating_.er_tenths = step.value_tenths;
      rating_.er_technique = step.technique;
    }
    if (!placed_) rating_.ep_tenths = rating_.er_tenths;
    placed_ = placed_ || !step.placements.empty();
  }
  const LogicRating& rating() const { return rating_; }

 private:
  LogicRating rating_;
  bool taken_ = false;
  bool placed_ = false;
};

// Solves step by step until solved, no row up to `most_tenths` applies, or
// the next step is worth more; keeps the steps when asked to.
LogicSolve solve_from(const CandidateBoard& board, int most_tenths, bool keep_steps) {
  LogicSolve solve;
  solve.board = board;
  // Most solves take fewer steps than the cells, so the steps are rarely moved.
  if (keep_steps) solve.steps.reserve(cell_count);
  RatingTally tally;
  while (!solve.board.is_solved()) {
    auto step = next_step_up_to(solve.board, most_tenths);
    if (!step || step->value_tenths > most_tenths) break;
    apply_step(solve.board, *step);
    tally.take(*step);
    if (keep_steps) solve.steps.push_back(std::move(*step));
  }
  solve.solved = solve.board.is_solved();
  solve.rating = tally.rating();
  return solve;
}

constexpr int no_ceiling = std::numeric_limits<int>::max();

}  // namespace

LogicRating rating_of(const std::vector<Step>& steps) {
  RatingTally tally;
  for (const auto& step : steps) tally.take(step);
  return tally.rating();
}

LogicSolve solve_by_logic(const CandidateBoard& board) {
  return solve_from(board, no_ceiling, true);
}

LogicSolve solve_by_logic(const Grid& puzzle) {
  return solve_by_logic(CandidateBoard::from_grid(puzzle));
}

LogicSolve rate_by_logic(const Grid& puzzle) {
  return solve_from(CandidateBoard::from_grid(puzzle), no_ceiling, false);
}

LogicSolve solve_by_logic_up_to(const Grid& puzzle, int most_tenths) {
  return solve_from(CandidateBoard::from_grid(puzzle), most_tenths, true);
}

}  // namespace nuperika
