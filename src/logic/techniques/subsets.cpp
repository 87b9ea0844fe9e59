#include "logic/techniques/subsets.hpp"

#include <array>
#include <cstddef>

#include "logic/board/board_scan.hpp"

namespace nuperika {

namespace {

std::optional<Step> find_naked_set(const CandidateBoard& board, int size, Technique technique) {
  for (const auto unit : blocks_columns_rows) {
    std::array<int, 9> places{};
    std::array<unsigned, 9> digits_of{};
    int count = 0;
    for (int place = 0; place < 9; ++place) {
      const unsigned digits = board.candidates(unit_cell(unit, place));
      const int n = bit_count(digits);
      if (n < 2 || n > size) continue;
      places[static_cast<std::size_t>(count)] = place;
      digits_of[static_cast<std::size_t>(count++)] = digits;
    }
    std::optional<Step> found;
    for_each_tight_choice(
        digits_of.data(), count, size, [&](const std::array<int, 4>& chosen, unsigned digits) {
          unsigned set = 0;
          for (int i = 0; i < size; ++i)
            set |= 1u << places[static_cast<std::size_t>(chosen[static_cast<std::size_t>(i)])];
          // Of use only when a digit of the set has a place outside it.
          bool removes = false;
          for (unsigned rest = digits; rest != 0 && !removes; rest &= rest - 1)
            removes = (board.places(unit, lowest_bit(rest)) & ~set) != 0;
          if (!removes) return false;
          Step step = step_of(technique);
          for (int place = 0; place < 9; ++place) {
            const int cell = unit_cell(unit, place);
            if ((set >> place & 1u) != 0) {
              step.cells.push_back(cell);
              continue;
            }
            for (unsigned rest = board.candidates(cell) & digits; rest != 0; rest &= rest - 1)
              step.eliminations.push_back({cell, lowest_bit(rest)});
          }
          step.digits = digits;
          step.units = {unit};
          step.size = size;
          found = std::move(step);
          return true;
        });
    if (found) return found;
  }
  return std::nullopt;
}

std::optional<Step> find_hidden_set(const CandidateBoard& board, int size, bool direct,
                                    Technique technique) {
  for (const auto unit : blocks_columns_rows) {
    std::array<unsigned, 10> places{};
    for (int digit = 1; digit <= 9; ++digit)
      places[static_cast<std::size_t>(digit)] = board.places(unit, digit);
    std::array<int, 9> digits{};
    std::array<unsigned, 9> places_of{};
    int count = 0;
    for (int digit = 1; digit <= 9; ++digit) {
      const unsigned at = places[static_cast<std::size_t>(digit)];
      const int n = bit_count(at);
      if (n < 2 || n > size) continue;
      digits[static_cast<std::size_t>(count)] = digit;
      places_of[static_cast<std::size_t>(count++)] = at;
    }
    std::optional<Step> found;
    for_each_tight_choice(
        places_of.data(), count, size, [&](const std::array<int, 4>& chosen, unsigned set) {
          unsigned digit_set = 0;
          for (int i = 0; i < size; ++i)
            digit_set |=
                1u << digits[static_cast<std::size_t>(chosen[static_cast<std::size_t>(i)])];
          unsigned others = 0;
          for (unsigned rest = set; rest != 0; rest &= rest - 1)
            others |= board.candidates(unit_cell(unit, lowest_bit(rest))) & ~digit_set;
          if (others == 0) return false;
          std::optional<Candidate> single;
          if (direct) {
            for (unsigned rest = others; rest != 0 && !single; rest &= rest - 1) {
              const int digit = lowest_bit(rest);
              const unsigned left = places[static_cast<std::size_t>(digit)] & ~set;
              if (bit_count(left) == 1)
                single = Candidate{unit_cell(unit, lowest_bit(left)), digit};
            }
            if (!single) return false;
          }
          Step step = step_of(technique);
          auto& removed = direct ? step.reason_eliminations : step.eliminations;
          for (unsigned rest = set; rest != 0; rest &= rest - 1) {
            const int cell = unit_cell(unit, lowest_bit(rest));
            step.cells.push_back(cell);
            for (unsigned gone = board.candidates(cell) & ~digit_set; gone != 0; gone &= gone - 1)
              removed.push_back({cell, lowest_bit(gone)});
          }
          if (single) step.placements = {*single};
          step.digits = digit_set;
          step.units = {unit};
          step.size = size;
          found = std::move(step);
          return true;
        });
    if (found) return found;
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
