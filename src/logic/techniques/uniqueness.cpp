#include "logic/techniques/uniqueness.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "logic/board/board_scan.hpp"
#include "logic/board/cell_set.hpp"
#include "logic/techniques/subsets.hpp"

namespace nuperika {

namespace {

constexpr int longest_loop = 14;

int loop_value_tenths(int length) {
  if (length == 4) return 45;
  if (length == 6) return 46;
  if (length == 8) return 47;
  return 50;
}

struct LoopSearch {
  const CandidateBoard& board;
  unsigned pair;              // the two digits of the loop
  CellSet holding;            // the cells that may be on a loop of the pair from the start
  std::optional<Step>& best;  // the best of every pair's loops so far
  CellSet on_path;
  std::array<int, longest_loop> path{};
  int length = 0;
  std::array<std::int8_t, unit_count> loop_in_unit{};    // loop cells in each unit
  std::array<std::int8_t, unit_count> parity_in_unit{};  // the parity of the first of them
  // The cells of the path holding more than the pair, and their digits beyond
  // it, as they were before each cell of the path joined.
  int path_extras = 0;
  unsigned path_extra_digits = 0;
  std::array<unsigned, longest_loop> extra_digits_before{};
  int open_units = 0;  // units holding one cell of the path

  // Whether the cell can join the path as its next one: no unit holds three
  // loop cells, and two cells of a unit take the digits in turn.
  bool fits(int cell) const {
    // Beyond two cells holding more, a loop is of use only when each of them
    // holds the same one digit more (type 2).
    const unsigned more = board.candidates(cell) & ~pair;
    if (more != 0 && path_extras >= 2 &&
        (bit_count(more) != 1 || (path_extra_digits | more) != more))
      return false;
    for (const auto unit : cell_units[cell]) {
      if (loop_in_unit[unit] >= 2) return false;
      if (loop_in_unit[unit] == 1 && parity_in_unit[unit] == (length & 1)) return false;
    }
    return true;
  }

  void push(int cell) {
    for (const auto unit : cell_units[cell]) {
      if (loop_in_unit[unit]++ == 0) {
        parity_in_unit[unit] = static_cast<std::int8_t>(length & 1);
        ++open_units;
      } else {
        --open_units;
      }
    }
    extra_digits_before[length] = path_extra_digits;
    const unsigned more = board.candidates(cell) & ~pair;
    if (more != 0) {
      ++path_extras;
      path_extra_digits |= more;
    }
    path[length++] = cell;
    on_path.add(cell);
  }

  void pop() {
    const int cell = path[--length];
    on_path.remove(cell);
    for (const auto unit : cell_units[cell]) {
      if (--loop_in_unit[unit] == 0) {
        --open_units;
      } else {
        ++open_units;
      }
    }
    if ((board.candidates(cell) & ~pair) != 0) --path_extras;
    path_extra_digits = extra_digits_before[length];
  }

  bool closed() const { return open_units == 0; }

  // Whether a step of at least `value_tenths` and `cells` cells could still
  // come before the best: only a lower value, or as low with fewer cells.
  bool may_beat(int value_tenths, int cells) const {
    return !best || value_tenths < best->value_tenths ||
           (value_tenths == best->value_tenths && cells < static_cast<int>(best->cells.size()));
  }

  void extend(int start) {
    // Every loop closed from here has at least as many cells, and a loop's
    // value never falls as it grows.
    const int shortest = std::max(4, length + (length & 1));
    if (!may_beat(loop_value_tenths(shortest), shortest)) return;
    const int last = path[length - 1];
    if (length >= 4 && length % 2 == 0 && are_peers(last, start) && closed()) judge();
    if (length == longest_loop) return;
    // In reading order, as the peers are listed.
    for_each_cell((peer_sets[last] & holding) - on_path, [&](int next) {
      if (!fits(next)) return;
      push(next);
      extend(start);
      pop();
    });
  }

  void offer(Step step) {
    if (may_beat(step.value_tenths, static_cast<int>(step.cells.size()))) best = std::move(step);
  }

  Step loop_step(int type, int value_tenths) const {
    Step step = step_of(Technique::unique_rectangle);
    step.value_tenths = value_tenths;
    step.cells.assign(path.begin(), path.begin() + length);
    step.digits = pair;
    step.size = length;
    step.type = type;
    for (const int cell : step.cells) step.cell_digits.push_back(board.candidates(cell));
    return step;
  }

  // The loop in `path` is closed: what its cells beyond the two digits give.
  void judge() {
    std::array<int, longest_loop> extras{};
    int extra_count = 0;
    unsigned extra_digits = 0;
    for (int i = 0; i < length; ++i) {
      const int cell = path[i];
      const unsigned more = board.candidates(cell) & ~pair;
      if (more == 0) continue;
      extras[extra_count++] = cell;
      extra_digits |= more;
    }
    const int base = loop_value_tenths(length);
    if (extra_count == 0) return;
    if (extra_count == 1) {
      Step step = loop_step(1, base);
      for (unsigned rest = pair; rest != 0; rest &= rest - 1)
        step.eliminations.push_back({extras[0], lowest_bit(rest)});
      offer(std::move(step));
      return;
    }
    // Type 2: every extra cell has the same one digit more, which one of them takes.
    if (bit_count(extra_digits) == 1) {
      const int digit = lowest_bit(extra_digits);
      Step step = loop_step(2, base);
      CellSet seeing_all = board.cells_with(digit);
      for (int i = 0; i < extra_count; ++i) seeing_all = seeing_all & peer_sets[extras[i]];
      for_each_cell(seeing_all, [&](int cell) { step.eliminations.push_back({cell, digit}); });
      if (!step.eliminations.empty()) offer(std::move(step));
    }
    if (extra_count != 2) return;
    const int a = extras[0];
    const int b = extras[1];
    for (const auto unit : cell_units[a]) {
      if (!in_unit(b, unit)) continue;
      type_3(unit, a, b, extra_digits, base);
      type_4(unit, a, b, base);
    }
  }

  // Type 3: the extra digits of the two cells, as one more cell, make a naked
  // set with other cells of a unit they share.
  void type_3(int unit, int a, int b, unsigned extra_digits, int base) {
    std::array<int, 9> others{};
    int count = 0;
    for (const auto cell : unit_cells[unit]) {
      const int n = bit_count(board.candidates(cell));
      if (cell == a || cell == b || n < 2 || n > 4 || on_path.has(cell)) continue;
      others[count++] = cell;
    }
    const auto take = [&](const std::array<int, 4>& chosen, int more, unsigned digits) {
      Step step = loop_step(3, base + more - 1);
      step.units = {unit};
      take_naked_set(step, board, unit, digits, others, chosen, more,
                     [&](int cell) { return cell == a || cell == b; });
      if (step.eliminations.empty()) return false;
      step.digits = pair | digits;
      offer(std::move(step));
      return true;
    };
    for_each_naked_set_with(board, extra_digits, others, count, SetsTaken::first_of_each_size,
                            take);
  }

  // Type 4: one digit of the pair has no place in the unit but the two cells:
  // the other digit is gone from both.
  void type_4(int unit, int a, int b, int base) {
    for (unsigned rest = pair; rest != 0; rest &= rest - 1) {
      const int digit = lowest_bit(rest);
      const int other = lowest_bit(pair & ~(1u << digit));
      bool confined = true;
      for (const auto cell : unit_cells[unit])
        confined = confined && (cell == a || cell == b || !board.has(cell, digit));
      if (!confined) continue;
      Step step = loop_step(4, base);
      step.units = {unit};
      step.eliminations = {{a, other}, {b, other}};
      offer(std::move(step));
    }
  }
};

// The cells of `cells` (holding both digits of the pair) that may lie on a
// closed loop of them: each unit of a loop's cell holds two, so a cell with a
// unit where no other cell holds the pair is on none, and once it goes, maybe
// not the others of its units either. Only `suspects` and the cells sharing a
// unit with one that goes are looked at: the rest are known to have their two.
CellSet loop_cells(CellSet cells, CellSet suspects) {
  while (!suspects.empty()) {
    const int cell = suspects.first();
    suspects.remove_first();
    if (!cells.has(cell)) continue;
    for (const auto unit : cell_units[cell]) {
      if ((cells & unit_sets[unit]).has_several()) continue;
      cells.remove(cell);
      suspects = suspects | (peer_sets[cell] & cells);
      break;
    }
  }
  return cells;
}

}  // namespace

std::optional<Step> find_unique_rectangle(const CandidateBoard& board) {
  // Every loop of use has two cells holding the pair alone.
  std::array<std::uint8_t, 1024> alone{};
  for (int cell = 0; cell < cell_count; ++cell) {
    const unsigned candidates = board.candidates(cell);
    if (bit_count(candidates) == 2) ++alone[candidates];
  }
  std::optional<Step> best;
  for (int low = 1; low <= 8; ++low) {
    for (int high = low + 1; high <= 9; ++high) {
      const unsigned pair = (1u << low) | (1u << high);
      if (alone[pair] < 2) continue;
      const CellSet holding = board.cells_with(low) & board.cells_with(high);
      LoopSearch search{board, pair, loop_cells(holding, holding), best, {}, {}, 0, {}, {}, 0, 0,
                        {},    0};
      for_each_cell(search.holding, [&](int start) {
        // A loop found from a start holds no lower cell.
        const CellSet lower = search.holding & CellSet::below(start);
        CellSet touched;
        for_each_cell(lower, [&](int cell) { touched = touched | peer_sets[cell]; });
        search.holding = loop_cells(search.holding - lower, touched);
        if (!search.holding.has(start)) return;
        search.push(start);
        search.extend(start);
        search.pop();
      });
    }
  }
  return best;
}

}  // namespace nuperika
