/*
 * Finds naked and hidden sets of two to four within one unit and turns the first useful one into a
 * step. Both searches first narrow the unit to the cells or digits that could take part, then let
 * the templates of the header choose among them and call back with the set as bit masks. A
 * callback that returns true ends the search; one that returns false moves it to the next set.
 * Direct hidden sets go further and accept only a set that leaves a hidden single behind.
 */
#include "logic/techniques/subsets.hpp"

#include <array>
#include <cstddef>

#include "logic/board/board_scan.hpp"

namespace nuperika {

namespace {

// `size` is at most 4, as the choices are handed over in arrays of four. The order of the units
// decides which of several sets is reported.
std::optional<Step> find_naked_set(const CandidateBoard& board, int size, Technique technique) {
  std::optional<Step> found;
  for (const auto unit : blocks_columns_rows) {
    std::array<int, 9> places{};
    int count = 0;
    for (int place = 0; place < 9; ++place) {
      const int n = bit_count(board.candidates(unit_cell(unit, place)));
      // Fewer candidates than `size` are allowed, since {1,2}, {2,3} and {1,3} make a triple. The
      // places are gathered ascending, as for_each_naked_set expects.
      if (n >= 2 && n <= size) places[count++] = place;
    }
    const bool any =
        for_each_naked_set(board, unit, places, count, size, [&](unsigned set, unsigned digits) {
          Step step = step_of(technique);
          for (unsigned rest = set; rest != 0; rest &= rest - 1)
            step.cells.push_back(unit_cell(unit, lowest_bit(rest)));
          // This adds at least one elimination, since for_each_naked_set visits only sets that
          // remove something.
          for_each_naked_removal(board, unit, set, digits, [&](int cell, int digit) {
            step.eliminations.push_back({cell, digit});
          });
          step.digits = digits;
          step.units = {unit};
          step.size = size;
          found = std::move(step);
          return true;
        });
    if (any) return found;
  }
  return std::nullopt;
}

// The hidden single that a hidden set's eliminations, taking the digits
// `others` from the cells of `set`, leave in its unit.
std::optional<Candidate> single_left(const CandidateBoard& board, int unit, unsigned set,
                                     unsigned others) {
  for (unsigned rest = others; rest != 0; rest &= rest - 1) {
    const int digit = lowest_bit(rest);
    // With digit 7 at places 0, 3 and 8 and a set on places 0 and 3, only place 8 is left, so 7
    // goes there.
    const unsigned left = board.places(unit, digit) & ~set;
    if (bit_count(left) == 1) return Candidate{unit_cell(unit, lowest_bit(left)), digit};
  }
  return std::nullopt;
}

// With `direct`, the step places the single that the set leaves, and a set leaving none is
// skipped.
std::optional<Step> find_hidden_set(const CandidateBoard& board, int size, bool direct,
                                    Technique technique) {
  std::optional<Step> found;
  for (const auto unit : blocks_columns_rows) {
    std::array<int, 9> digits{};
    int count = 0;
    for (int digit = 1; digit <= 9; ++digit) {
      const int n = bit_count(board.places(unit, digit));
      // The mirror of the naked filter: a digit with more than `size` places cannot be confined to
      // `size` cells.
      if (n >= 2 && n <= size) digits[count++] = digit;
    }
    const bool any = for_each_hidden_set(
        board, unit, digits, count, size, [&](unsigned set, unsigned digit_set) {
          std::optional<Candidate> single;
          if (direct) {
            unsigned others = 0;
            // Only digits that the set's cells lose can become single through it, so only these
            // are handed to single_left.
            for (unsigned rest = set; rest != 0; rest &= rest - 1)
              others |= board.candidates(unit_cell(unit, lowest_bit(rest))) & ~digit_set;
            single = single_left(board, unit, set, others);
            if (!single) return false;
          }
          Step step = step_of(technique);
          for (unsigned rest = set; rest != 0; rest &= rest - 1)
            step.cells.push_back(unit_cell(unit, lowest_bit(rest)));
          // In a direct step the removals are the reason for the placement, not its result, so
          // they are recorded apart from the step's own eliminations.
          auto& removed = direct ? step.reason_eliminations : step.eliminations;
          for_each_hidden_removal(board, unit, set, digit_set, [&](int cell, int digit) {
            removed.push_back({cell, digit});
          });
          if (single) step.placements = {*single};
          step.digits = digit_set;
          step.units = {unit};
          step.size = size;
          found = std::move(step);
          return true;
        });
    if (any) return found;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Step> find_direct_hidden_pair(const CandidateBoard& board) {
  return find_hidden_set(board, 2, true, Technique::direct_hidden_pair);
}
std::optional<Step> find_direct_hidden_triple(const CandidateBoard& board) {
  return find_hidden_set(board, 3, true, Technique::direct_hidden_triple);
}
std::optional<Step> find_naked_pair(const CandidateBoard& board) {
  return find_naked_set(board, 2, Technique::naked_pair);
}
std::optional<Step> find_naked_triple(const CandidateBoard& board) {
  return find_naked_set(board, 3, Technique::naked_triple);
}
std::optional<Step> find_naked_quad(const CandidateBoard& board) {
  return find_naked_set(board, 4, Technique::naked_quad);
}
std::optional<Step> find_hidden_pair(const CandidateBoard& board) {
  return find_hidden_set(board, 2, false, Technique::hidden_pair);
}
std::optional<Step> find_hidden_triple(const CandidateBoard& board) {
  return find_hidden_set(board, 3, false, Technique::hidden_triple);
}
std::optional<Step> find_hidden_quad(const CandidateBoard& board) {
  return find_hidden_set(board, 4, false, Technique::hidden_quad);
}

}  // namespace nuperika
