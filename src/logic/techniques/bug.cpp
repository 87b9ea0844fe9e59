#include "logic/techniques/bug.hpp"

#include <array>
#include <cstddef>

#include "logic/board/board_scan.hpp"
#include "logic/techniques/subsets.hpp"

namespace nuperika {

namespace {

// The cells beyond the grave and, for each, its digits beyond it: a digit of
// such a cell is beyond when it has three places in one of the cell's units.
// Nothing when taking those away leaves a cell not of two, or a digit with
// other than two places in a unit.
struct Grave {
  std::array<int, 8> cells{};
  std::array<unsigned, 8> extras{};
  int count = 0;
};

std::optional<Grave> grave_of(const CandidateBoard& board) {
  Grave grave;
  const UnitPlaces places = unit_places(board);
  for (int cell = 0; cell < cell_count; ++cell) {
    const unsigned candidates = board.candidates(cell);
    const int n = bit_count(candidates);
    if (!board.is_empty(cell)) continue;
    if (n < 2) return std::nullopt;
    if (n == 2) continue;
    if (grave.count == static_cast<int>(grave.cells.size())) return std::nullopt;
    unsigned extras = 0;
    for (unsigned rest = candidates; rest != 0; rest &= rest - 1) {
      const int digit = lowest_bit(rest);
      for (const auto unit : cell_units[cell]) {
        if (bit_count(places[unit][digit]) > 2) extras |= 1u << digit;
      }
    }
    if (bit_count(candidates & ~extras) != 2) return std::nullopt;
    grave.cells[grave.count] = cell;
    grave.extras[grave.count++] = extras;
  }
  if (grave.count == 0) return std::nullopt;
  // Without the extras, every digit has two places or none in every unit.
  for (int unit = 0; unit < unit_count; ++unit) {
    for (int digit = 1; digit <= 9; ++digit) {
      int n = bit_count(places[unit][digit]);
      for (int i = 0; i < grave.count; ++i) {
        const int cell = grave.cells[i];
        if (in_unit(cell, unit) && (grave.extras[i] >> digit & 1u) != 0) --n;
      }
      if (n != 0 && n != 2) return std::nullopt;
    }
  }
  return grave;
}

Step grave_step(Technique technique, const Grave& grave, int type) {
  Step step = step_of(technique);
  step.type = type;
  for (int i = 0; i < grave.count; ++i) {
    step.cells.push_back(grave.cells[i]);
    step.cell_digits.push_back(grave.extras[i]);
    step.digits |= grave.extras[i];
  }
  return step;
}

std::optional<Step> bug_type_2(const CandidateBoard& board, const Grave& grave) {
  unsigned shared = all_digits;
  for (int i = 0; i < grave.count; ++i) shared &= grave.extras[i];
  for (int i = 0; i < grave.count; ++i) {
    if (grave.extras[i] != shared) return std::nullopt;
  }
  if (bit_count(shared) != 1) return std::nullopt;
  const int digit = lowest_bit(shared);
  Step step = grave_step(Technique::bug, grave, 2);
  for (int cell = 0; cell < cell_count; ++cell) {
    if (!board.has(cell, digit)) continue;
    bool sees_all = true;
    for (int i = 0; i < grave.count && sees_all; ++i) sees_all = are_peers(cell, grave.cells[i]);
    if (sees_all) step.eliminations.push_back({cell, digit});
  }
  if (step.eliminations.empty()) return std::nullopt;
  return step;
}

// The units that every cell beyond the grave lies in.
std::vector<int> shared_units(const Grave& grave) {
  std::vector<int> units;
  for (const auto unit : cell_units[grave.cells[0]]) {
    bool all = true;
    for (int i = 1; i < grave.count; ++i) all = all && in_unit(grave.cells[i], unit);
    if (all) units.push_back(unit);
  }
  return units;
}

bool is_grave_cell(const Grave& grave, int cell) {
  for (int i = 0; i < grave.count; ++i) {
    if (grave.cells[i] == cell) return true;
  }
  return false;
}

std::optional<Step> bug_type_3(const CandidateBoard& board, const Grave& grave) {
  unsigned extra_digits = 0;
  for (int i = 0; i < grave.count; ++i) extra_digits |= grave.extras[i];
  std::optional<Step> best;
  for (const int unit : shared_units(grave)) {
    std::array<int, 9> others{};
    int count = 0;
    for (const auto cell : unit_cells[unit]) {
      const int n = bit_count(board.candidates(cell));
      if (n >= 2 && n <= 4 && !is_grave_cell(grave, cell)) others[count++] = cell;
    }
    const auto take = [&](const std::array<int, 4>& chosen, int more, unsigned digits) {
      Step step = grave_step(Technique::bug, grave, 3);
      step.size = more + 1;
      step.value_tenths += more;
      step.units = {unit};
      take_naked_set(step, board, unit, digits, others, chosen, more,
                     [&](int cell) { return is_grave_cell(grave, cell); });
      if (step.eliminations.empty()) return false;
      step.digits = digits;
      best = std::move(step);
      return true;
    };
    if (for_each_naked_set_with(board, extra_digits, others, count, SetsTaken::first, take)) break;
  }
  return best;
}

std::optional<Step> bug_type_4(const CandidateBoard& board, const Grave& grave) {
  if (grave.count != 2) return std::nullopt;
  const int a = grave.cells[0];
  const int b = grave.cells[1];
  const unsigned a_rest = board.candidates(a) & ~grave.extras[0];
  const unsigned b_rest = board.candidates(b) & ~grave.extras[1];
  for (const int unit : shared_units(grave)) {
    for (unsigned shared = a_rest & b_rest; shared != 0; shared &= shared - 1) {
      const int digit = lowest_bit(shared);
      bool confined = true;
      for (const auto cell : unit_cells[unit])
        confined = confined && (cell == a || cell == b || !board.has(cell, digit));
      if (!confined) continue;
      Step step = grave_step(Technique::bug, grave, 4);
      step.units = {unit};
      step.digits |= 1u << digit;
      for (unsigned gone = a_rest & ~(1u << digit); gone != 0; gone &= gone - 1)
        step.eliminations.push_back({a, lowest_bit(gone)});
      for (unsigned gone = b_rest & ~(1u << digit); gone != 0; gone &= gone - 1)
        step.eliminations.push_back({b, lowest_bit(gone)});
      if (!step.eliminations.empty()) return step;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Step> find_bug_type_1(const CandidateBoard& board) {
  const auto grave = grave_of(board);
  if (!grave || grave->count != 1 || bit_count(grave->extras[0]) != 1) return std::nullopt;
  Step step = grave_step(Technique::bug_type_1, *grave, 1);
  step.placements = {{grave->cells[0], lowest_bit(grave->extras[0])}};
  return step;
}

std::optional<Step> find_bug(const CandidateBoard& board) {
  const auto grave = grave_of(board);
  if (!grave) return std::nullopt;
  if (auto step = bug_type_2(board, *grave)) return step;
  if (auto step = bug_type_4(board, *grave)) return step;
  return bug_type_3(board, *grave);
}

}  // namespace nuperika
