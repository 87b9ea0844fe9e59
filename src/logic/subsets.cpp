#include "logic/subsets.hpp"

#include <array>
#include <cstddef>

#include "logic/board_scan.hpp"

namespace nuperika {

namespace {

std::optional<Step> find_naked_set(const CandidateBoard& board, int size, Technique technique) {
  for (const auto unit : blocks_columns_rows) {
    std::array<int, 9> places{};
    int count = 0;
    for (int place = 0; place < 9; ++place) {
      const int n = bit_count(board.candidates(unit_cell(unit, place)));
      if (n >= 2 && n <= size) places[static_cast<std::size_t>(count++)] = place;
    }
    std::optional<Step> found;
    for_each_choice(count, size, [&](const std::array<int, 4>& chosen) {
      unsigned digits = 0;
      unsigned set = 0;
      for (int i = 0; i < size; ++i) {
        const int place = places[static_cast<std::size_t>(chosen[static_cast<std::size_t>(i)])];
        digits |= board.candidates(unit_cell(unit, place));
        set |= 1u << place;
      }
      if (bit_count(digits) != size) return false;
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
      if (step.eliminations.empty()) return false;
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
    for (int place = 0; place < 9; ++place) {
      for (unsigned rest = board.candidates(unit_cell(unit, place)); rest != 0; rest &= rest - 1)
        places[static_cast<std::size_t>(lowest_bit(rest))] |= 1u << place;
    }
    std::array<int, 9> digits{};
    int count = 0;
    for (int digit = 1; digit <= 9; ++digit) {
      const int n = bit_count(places[static_cast<std::size_t>(digit)]);
      if (n >= 2 && n <= size) digits[static_cast<std::size_t>(count++)] = digit;
    }
    std::optional<Step> found;
    for_each_choice(count, size, [&](const std::array<int, 4>& chosen) {
      unsigned set = 0;
      unsigned digit_set = 0;
      for (int i = 0; i < size; ++i) {
        const int digit = digits[static_cast<std::size_t>(chosen[static_cast<std::size_t>(i)])];
        set |= places[static_cast<std::size_t>(digit)];
        digit_set |= 1u << digit;
      }
      if (bit_count(set) != size) return false;
      unsigned others = 0;
      for (unsigned rest = set; rest != 0; rest &= rest - 1)
        others |= board.candidates(unit_cell(unit, lowest_bit(rest))) & ~digit_set;
      if (others == 0) return false;
      std::optional<Candidate> single;
      if (direct) {
        for (unsigned rest = others; rest != 0 && !single; rest &= rest - 1) {
          const int digit = lowest_bit(rest);
          const unsigned left = places[static_cast<std::size_t>(digit)] & ~set;
          if (bit_count(left) == 1) single = Candidate{unit_cell(unit, lowest_bit(left)), digit};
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
