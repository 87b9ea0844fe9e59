#pragma once

#include <array>
#include <optional>

#include "logic/board/board_scan.hpp"
#include "logic/board/candidate_board.hpp"
#include "logic/board/step.hpp"

namespace nuperika {

// Hidden pairs and triples whose eliminations leave a digit of the same unit
// with one place (2.0, 2.5): the step places it.
std::optional<Step> find_direct_hidden_pair(const CandidateBoard& board);
std::optional<Step> find_direct_hidden_triple(const CandidateBoard& board);

// n cells of a unit holding n digits between them: gone from the unit's other cells.
std::optional<Step> find_naked_pair(const CandidateBoard& board);
std::optional<Step> find_naked_triple(const CandidateBoard& board);
std::optional<Step> find_naked_quad(const CandidateBoard& board);

// n digits of a unit with only n cells between them: those cells lose their other digits.
std::optional<Step> find_hidden_pair(const CandidateBoard& board);
std::optional<Step> find_hidden_triple(const CandidateBoard& board);
std::optional<Step> find_hidden_quad(const CandidateBoard& board);

// Calls visit(set, digits) for each naked set of `size` cells of `unit` chosen
// among the `count` places `places` (ascending): cells whose candidates join to
// `size` digits, `digits`, one of which another cell of the unit holds; `set`
// has the chosen places as bits. The choices come in lexicographic order, each
// read from the board as it is then, so visit may take candidates away. Stops
// when visit returns true, and returns whether it did.
template <typename Visit>
bool for_each_naked_set(const CandidateBoard& board, int unit, const std::array<int, 9>& places,
                        int count, int size, Visit&& visit) {
  return for_each_tight_choice_of(
      count, size, [&](int i) { return board.candidates(unit_cell(unit, places[i])); },
      [&](const std::array<int, 4>& chosen, unsigned digits) {
        unsigned set = 0;
        for (int i = 0; i < size; ++i) set |= 1u << places[chosen[i]];
        // Of use only when a digit of the set has a place outside it.
        bool removes = false;
        for (unsigned rest = digits; rest != 0 && !removes; rest &= rest - 1)
          removes = (board.places(unit, lowest_bit(rest)) & ~set) != 0;
        return removes && visit(set, digits);
      });
}

// Calls visit(set, digits) for each hidden set of `size` digits of `unit`
// chosen among the `count` digits `digits` (ascending): digits whose places
// join to `size` places, `set` as bits, one of whose cells holds another digit;
// `digits` as bits. In the order, and with the board read, as for
// for_each_naked_set.
template <typename Visit>
bool for_each_hidden_set(const CandidateBoard& board, int unit, const std::array<int, 9>& digits,
                         int count, int size, Visit&& visit) {
  return for_each_tight_choice_of(
      count, size, [&](int i) { return board.places(unit, digits[i]); },
      [&](const std::array<int, 4>& chosen, unsigned set) {
        unsigned digit_set = 0;
        for (int i = 0; i < size; ++i) digit_set |= 1u << digits[chosen[i]];
        bool removes = false;
        for (unsigned rest = set; rest != 0 && !removes; rest &= rest - 1)
          removes = (board.candidates(unit_cell(unit, lowest_bit(rest))) & ~digit_set) != 0;
        return removes && visit(set, digit_set);
      });
}

// What a naked set takes away: take(cell, digit) for each digit of the set
// in each other cell of the unit, by place and then digit upward.
template <typename Take>
void for_each_naked_removal(const CandidateBoard& board, int unit, unsigned set, unsigned digits,
                            Take&& take) {
  for (int place = 0; place < 9; ++place) {
    if ((set >> place & 1u) != 0) continue;
    const int cell = unit_cell(unit, place);
    for (unsigned rest = board.candidates(cell) & digits; rest != 0; rest &= rest - 1)
      take(cell, lowest_bit(rest));
  }
}

// What a hidden set takes away: take(cell, digit) for each other digit of
// each of its cells, by place and then digit upward.
template <typename Take>
void for_each_hidden_removal(const CandidateBoard& board, int unit, unsigned set, unsigned digits,
                             Take&& take) {
  for (unsigned rest = set; rest != 0; rest &= rest - 1) {
    const int cell = unit_cell(unit, lowest_bit(rest));
    for (unsigned gone = board.candidates(cell) & ~digits; gone != 0; gone &= gone - 1)
      take(cell, lowest_bit(gone));
  }
}

// Which naked sets for_each_naked_set_with takes: the first of all, or the
// first of each size.
enum class SetsTaken { first, first_of_each_size };

// The naked sets that the digits `extra` of a pattern's extra cells make, as
// one more cell, with 1..3 of the `count` cells `others` of a unit: calls
// visit(chosen, more, digits) for each choice of `more` of them
// (others[chosen[i]]) whose candidates join with `extra` to more + 1 digits,
// `digits`, the smaller sets first and each size in the order of
// for_each_choice. Visit returns whether it took the set; `taken` says how
// many are taken. Returns whether visit took any.
template <typename Visit>
bool for_each_naked_set_with(const CandidateBoard& board, unsigned extra,
                             const std::array<int, 9>& others, int count, SetsTaken taken,
                             Visit&& visit) {
  bool took = false;
  for (int more = 1; more <= 3; ++more) {
    took = for_each_choice(count, more,
                           [&](const std::array<int, 4>& chosen) {
                             unsigned digits = extra;
                             for (int i = 0; i < more; ++i)
                               digits |= board.candidates(others[chosen[i]]);
                             return bit_count(digits) == more + 1 && visit(chosen, more, digits);
                           }) ||
           took;
    if (took && taken == SetsTaken::first) return true;
  }
  return took;
}

}  // namespace nuperika
