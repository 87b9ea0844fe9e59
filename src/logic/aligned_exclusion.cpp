#include "logic/aligned_exclusion.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "logic/board_scan.hpp"

namespace nuperika {

namespace {

// A cell that could be left without a candidate: its candidates, and which of
// the chosen cells it sees (bit i for the i-th).
struct Excluder {
  int cell;
  unsigned candidates;
  unsigned sees;
};

// The candidates of the chosen cells that some way of filling them keeps,
// each cell's in `kept`; whether any candidate is left out.
template <std::size_t N>
bool exclude(const CandidateBoard& board, const std::array<int, N>& cells,
             std::array<unsigned, N>& kept, std::vector<int>& excluding) {
  excluding.clear();
  std::array<Excluder, 64> excluders{};
  int count = 0;
  for (int cell = 0; cell < cell_count && count < 64; ++cell) {
    const unsigned candidates = board.candidates(cell);
    const int n = bit_count(candidates);
    if (n < 2 || n > static_cast<int>(N)) continue;
    unsigned sees = 0;
    bool chosen = false;
    for (std::size_t i = 0; i < N; ++i) {
      chosen = chosen || cells[i] == cell;
      if (are_peers(cell, cells[i])) sees |= 1u << i;
    }
    if (chosen || bit_count(sees) < n) continue;
    excluders[static_cast<std::size_t>(count++)] = {cell, candidates, sees};
  }
  std::array<unsigned, N> peers_of{};  // bit j: chosen cells i and j see each other
  bool any_peers = false;
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = 0; j < N; ++j) {
      if (i != j && are_peers(cells[i], cells[j])) {
        peers_of[i] |= 1u << j;
        any_peers = true;
      }
    }
  }
  if (count == 0 && !any_peers) return false;
  kept.fill(0);
  std::uint64_t used = 0;  // the excluders that left out some way
  std::array<int, N> values{};
  // Walks every way of filling the cells, digit by digit.
  auto walk = [&](auto&& self, std::size_t at) -> void {
    if (at == N) {
      for (int e = 0; e < count; ++e) {
        const auto& ex = excluders[static_cast<std::size_t>(e)];
        unsigned taken = 0;
        for (std::size_t i = 0; i < N; ++i) {
          if ((ex.sees >> i & 1u) != 0) taken |= 1u << values[i];
        }
        if ((ex.candidates & ~taken) == 0) {
          used |= std::uint64_t{1} << e;
          return;
        }
      }
      for (std::size_t i = 0; i < N; ++i) kept[i] |= 1u << values[i];
      return;
    }
    for (unsigned rest = board.candidates(cells[at]); rest != 0; rest &= rest - 1) {
      const int digit = lowest_bit(rest);
      bool clash = false;
      for (std::size_t i = 0; i < at; ++i)
        clash = clash || ((peers_of[at] >> i & 1u) != 0 && values[i] == digit);
      if (clash) continue;
      values[at] = digit;
      self(self, at + 1);
    }
  };
  walk(walk, 0);
  for (std::size_t i = 0; i < N; ++i) {
    if ((board.candidates(cells[i]) & ~kept[i]) != 0) {
      for (int e = 0; e < count; ++e) {
        if ((used >> e & 1u) != 0) excluding.push_back(excluders[static_cast<std::size_t>(e)].cell);
      }
      return true;
    }
  }
  return false;
}

template <std::size_t N>
std::optional<Step> exclusion_step(const CandidateBoard& board, const std::array<int, N>& cells,
                                   Technique technique) {
  std::array<unsigned, N> kept{};
  std::vector<int> excluding;
  if (!exclude(board, cells, kept, excluding)) return std::nullopt;
  Step step = step_of(technique);
  for (std::size_t i = 0; i < N; ++i) {
    step.cells.push_back(cells[i]);
    step.digits |= board.candidates(cells[i]);
    for (unsigned gone = board.candidates(cells[i]) & ~kept[i]; gone != 0; gone &= gone - 1)
      step.eliminations.push_back({cells[i], lowest_bit(gone)});
  }
  step.cells.insert(step.cells.end(), excluding.begin(), excluding.end());
  for (const int cell : step.cells) step.cell_digits.push_back(board.candidates(cell));
  step.size = static_cast<int>(N);
  return step;
}

}  // namespace

std::optional<Step> find_aligned_pair_exclusion(const CandidateBoard& board) {
  for (int a = 0; a < cell_count; ++a) {
    if (bit_count(board.candidates(a)) < 2) continue;
    for (const auto b : cell_peers[static_cast<std::size_t>(a)]) {
      if (b <= a || bit_count(board.candidates(b)) < 2) continue;
      if (auto step =
              exclusion_step<2>(board, {a, static_cast<int>(b)}, Technique::aligned_pair_exclusion))
        return step;
    }
  }
  return std::nullopt;
}

std::optional<Step> find_aligned_triple_exclusion(const CandidateBoard& board) {
  for (int a = 0; a < cell_count; ++a) {
    if (bit_count(board.candidates(a)) < 2) continue;
    for (int b = a + 1; b < cell_count; ++b) {
      if (bit_count(board.candidates(b)) < 2) continue;
      for (int c = b + 1; c < cell_count; ++c) {
        if (bit_count(board.candidates(c)) < 2) continue;
        const int links =
            (are_peers(a, b) ? 1 : 0) + (are_peers(a, c) ? 1 : 0) + (are_peers(b, c) ? 1 : 0);
        if (links < 2) continue;
        if (auto step = exclusion_step<3>(board, {a, b, c}, Technique::aligned_triple_exclusion))
          return step;
      }
    }
  }
  return std::nullopt;
}

}  // namespace nuperika
