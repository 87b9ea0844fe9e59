#include "logic/aligned_exclusion.hpp"

#include <array>
#include <bit>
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

// A set of cells, bit c for cell c.
struct CellBits {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  void add(int cell) {
    if (cell < 64) {
      low |= std::uint64_t{1} << cell;
    } else {
      high |= std::uint64_t{1} << (cell - 64);
    }
  }
  CellBits operator&(const CellBits& other) const { return {low & other.low, high & other.high}; }
  CellBits operator|(const CellBits& other) const { return {low | other.low, high | other.high}; }
  bool any() const { return (low | high) != 0; }
  // Calls visit(cell) for each cell of the set, in order.
  template <typename Visit>
  void for_each(Visit&& visit) const {
    for (std::uint64_t rest = low; rest != 0; rest &= rest - 1) visit(std::countr_zero(rest));
    for (std::uint64_t rest = high; rest != 0; rest &= rest - 1) visit(64 + std::countr_zero(rest));
  }
};

// The peers of each cell, as sets.
const std::array<CellBits, cell_count> peer_bits = [] {
  std::array<CellBits, cell_count> bits{};
  for (int cell = 0; cell < cell_count; ++cell) {
    for (const auto peer : cell_peers[static_cast<std::size_t>(cell)])
      bits[static_cast<std::size_t>(cell)].add(peer);
  }
  return bits;
}();

bool has(const CellBits& bits, int cell) {
  return ((cell < 64 ? bits.low >> cell : bits.high >> (cell - 64)) & 1u) != 0;
}

// Whether the cells that could exclude a way of filling three cells leave
// out every way for some candidate: the answer the full search below gives
// with every such cell, found with masks, so that the many sets that keep all
// their candidates cost little. Only a "no" is final.
bool leaves_some_out(const CandidateBoard& board, const std::array<int, 3>& cells,
                     const CellBits& could_exclude) {
  const int a = cells[0];
  const int b = cells[1];
  const int c = cells[2];
  const unsigned ma = board.candidates(a);
  const unsigned mb = board.candidates(b);
  const unsigned mc = board.candidates(c);
  // What the cells left out: the digits of c for each digit of a, and for
  // each digit of b; the digits of b that rule out a pair with each digit of
  // a whatever c takes; and the cells of three that see all three.
  std::array<std::uint16_t, 10> by_a{};
  std::array<std::uint16_t, 10> by_b{};
  std::array<std::uint16_t, 10> pairs_out{};
  std::array<unsigned, 64> threes{};
  std::size_t three_count = 0;
  const CellBits& sees_a = peer_bits[static_cast<std::size_t>(a)];
  const CellBits& sees_b = peer_bits[static_cast<std::size_t>(b)];
  const CellBits& sees_c = peer_bits[static_cast<std::size_t>(c)];
  bool any = false;
  const auto pair_up = [](std::array<std::uint16_t, 10>& out, int x, int y) {
    out[static_cast<std::size_t>(x)] |= static_cast<std::uint16_t>(1u << y);
    out[static_cast<std::size_t>(y)] |= static_cast<std::uint16_t>(1u << x);
  };
  could_exclude.for_each([&](int cell) {
    if (cell == a || cell == b || cell == c) return;
    const unsigned digits = board.candidates(cell);
    const bool to_a = has(sees_a, cell);
    const bool to_b = has(sees_b, cell);
    const bool to_c = has(sees_c, cell);
    const int seen = int{to_a} + int{to_b} + int{to_c};
    if (bit_count(digits) == 2) {
      if (seen < 2) return;
      any = true;
      const int x = lowest_bit(digits);
      const int y = lowest_bit(digits & (digits - 1));
      if (to_a && to_b) pair_up(pairs_out, x, y);
      if (to_a && to_c) pair_up(by_a, x, y);
      if (to_b && to_c) pair_up(by_b, x, y);
      return;
    }
    if (bit_count(digits) != 3 || seen < 3 || three_count == threes.size()) return;
    any = true;
    threes[three_count++] = digits;
  });
  if (!any) return false;
  const bool ab = are_peers(a, b);
  const bool ac = are_peers(a, c);
  const bool bc = are_peers(b, c);
  unsigned kept_a = 0;
  unsigned kept_b = 0;
  unsigned kept_c = 0;
  for (unsigned rest_a = ma; rest_a != 0; rest_a &= rest_a - 1) {
    const int va = lowest_bit(rest_a);
    const unsigned for_c =
        mc & ~(ac ? 1u << va : 0u) & ~unsigned{by_a[static_cast<std::size_t>(va)]};
    if (for_c == 0) continue;
    for (unsigned rest_b =
             mb & ~(ab ? 1u << va : 0u) & ~unsigned{pairs_out[static_cast<std::size_t>(va)]};
         rest_b != 0; rest_b &= rest_b - 1) {
      const int vb = lowest_bit(rest_b);
      unsigned left = for_c & ~(bc ? 1u << vb : 0u) & ~unsigned{by_b[static_cast<std::size_t>(vb)]};
      const unsigned both = (1u << va) | (1u << vb);
      for (std::size_t t = 0; t < three_count && left != 0; ++t) {
        if (va != vb && (threes[t] & both) == both) left &= ~(threes[t] & ~both);
      }
      if (left == 0) continue;
      kept_a |= 1u << va;
      kept_b |= 1u << vb;
      kept_c |= left;
      // Once a's digit stands and nothing else is still missing, more ways
      // with it tell nothing.
      if (kept_b == mb && kept_c == mc) break;
    }
  }
  return kept_a != ma || kept_b != mb || kept_c != mc;
}

// The candidates of the chosen cells that some way of filling them keeps,
// each cell's in `kept`; whether any candidate is left out.
template <std::size_t N>
bool exclude(const CandidateBoard& board, const std::array<int, N>& cells,
             const CellBits& could_exclude, std::array<unsigned, N>& kept,
             std::vector<int>& excluding) {
  excluding.clear();
  std::array<Excluder, 64> excluders{};
  int count = 0;
  could_exclude.for_each([&](int cell) {
    const unsigned candidates = board.candidates(cell);
    unsigned sees = 0;
    for (std::size_t i = 0; i < N; ++i) {
      if (cells[i] == cell) return;
      if (are_peers(cell, cells[i])) sees |= 1u << i;
    }
    if (bit_count(sees) < bit_count(candidates) || count == 64) return;
    excluders[static_cast<std::size_t>(count++)] = {cell, candidates, sees};
  });
  std::array<unsigned, N> peers_of{};  // bit j: chosen cells i and j see each other
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = 0; j < N; ++j) {
      if (i != j && are_peers(cells[i], cells[j])) {
        peers_of[i] |= 1u << j;
      }
    }
  }
  // Without a cell to be left empty, only cells that all see each other could
  // exclude a way, as a naked set would; that is for the sets to find.
  if (count == 0) return false;
  std::array<int, N> values{};
  // The first excluder that leaves a cell without a candidate when the cells
  // take `values`, or -1.
  const auto excluded_by = [&]() {
    for (int e = 0; e < count; ++e) {
      const auto& ex = excluders[static_cast<std::size_t>(e)];
      unsigned taken = 0;
      for (std::size_t i = 0; i < N; ++i) {
        if ((ex.sees >> i & 1u) != 0) taken |= 1u << values[i];
      }
      if ((ex.candidates & ~taken) == 0) return e;
    }
    return -1;
  };
  const auto clashes = [&](std::size_t at, int digit) {
    for (std::size_t i = 0; i < at; ++i) {
      if ((peers_of[at] >> i & 1u) != 0 && values[i] == digit) return true;
    }
    return false;
  };
  // Most sets exclude nothing: each candidate is first looked for in one way
  // of filling them that stands, every digit of which is then kept.
  kept.fill(0);
  std::size_t fixed_cell = 0;
  int fixed_digit = 0;
  auto stands = [&](auto&& self, std::size_t at) -> bool {
    if (at == N) {
      if (excluded_by() >= 0) return false;
      for (std::size_t i = 0; i < N; ++i) kept[i] |= 1u << values[i];
      return true;
    }
    const unsigned digits = at == fixed_cell ? 1u << fixed_digit : board.candidates(cells[at]);
    for (unsigned rest = digits; rest != 0; rest &= rest - 1) {
      const int digit = lowest_bit(rest);
      if (clashes(at, digit)) continue;
      values[at] = digit;
      if (self(self, at + 1)) return true;
    }
    return false;
  };
  bool any_gone = false;
  for (std::size_t i = 0; i < N; ++i) {
    for (unsigned rest = board.candidates(cells[i]); rest != 0; rest &= rest - 1) {
      if ((kept[i] >> lowest_bit(rest) & 1u) != 0) continue;
      fixed_cell = i;
      fixed_digit = lowest_bit(rest);
      any_gone = !stands(stands, 0) || any_gone;
    }
  }
  if (!any_gone) return false;
  // Something is gone: every way again, for the excluders that take part.
  kept.fill(0);
  std::uint64_t used = 0;
  auto walk = [&](auto&& self, std::size_t at) -> void {
    if (at == N) {
      const int e = excluded_by();
      if (e >= 0) {
        used |= std::uint64_t{1} << e;
      } else {
        for (std::size_t i = 0; i < N; ++i) kept[i] |= 1u << values[i];
      }
      return;
    }
    for (unsigned rest = board.candidates(cells[at]); rest != 0; rest &= rest - 1) {
      const int digit = lowest_bit(rest);
      if (clashes(at, digit)) continue;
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
                                   const CellBits& could_exclude, Technique technique) {
  std::array<unsigned, N> kept{};
  std::vector<int> excluding;
  if (!exclude(board, cells, could_exclude, kept, excluding)) return std::nullopt;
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
  // A way of filling two cells is excluded through a cell of two candidates
  // that sees both.
  std::array<CellBits, cell_count> twos_seeing{};
  for (int cell = 0; cell < cell_count; ++cell) {
    if (bit_count(board.candidates(cell)) != 2) continue;
    for (const auto peer : cell_peers[static_cast<std::size_t>(cell)]) twos_seeing[peer].add(cell);
  }
  for (int a = 0; a < cell_count; ++a) {
    if (bit_count(board.candidates(a)) < 2) continue;
    for (const auto b : cell_peers[static_cast<std::size_t>(a)]) {
      if (b <= a || bit_count(board.candidates(b)) < 2) continue;
      const CellBits could_exclude = twos_seeing[static_cast<std::size_t>(a)] & twos_seeing[b];
      if (!could_exclude.any()) continue;
      if (auto step = exclusion_step<2>(board, {a, static_cast<int>(b)}, could_exclude,
                                        Technique::aligned_pair_exclusion))
        return step;
    }
  }
  return std::nullopt;
}

std::optional<Step> find_aligned_triple_exclusion(const CandidateBoard& board) {
  // For each cell, the cells of two candidates and of three that see it: a way
  // of filling three cells can only be excluded through a cell of two that sees
  // two of them or a cell of three that sees all three.
  std::array<CellBits, cell_count> twos_seeing{};
  std::array<CellBits, cell_count> threes_seeing{};
  for (int cell = 0; cell < cell_count; ++cell) {
    const int n = bit_count(board.candidates(cell));
    if (n < 2 || n > 3) continue;
    auto& seeing = n == 2 ? twos_seeing : threes_seeing;
    for (const auto peer : cell_peers[static_cast<std::size_t>(cell)]) seeing[peer].add(cell);
  }
  // The cells of two candidates or more, and the peers of each among them.
  CellBits open_cells;
  for (int cell = 0; cell < cell_count; ++cell) {
    if (bit_count(board.candidates(cell)) >= 2) open_cells.add(cell);
  }
  std::array<CellBits, cell_count> open_peers{};
  open_cells.for_each([&](int cell) {
    for (const auto peer : cell_peers[static_cast<std::size_t>(cell)]) {
      if (bit_count(board.candidates(peer)) >= 2)
        open_peers[static_cast<std::size_t>(cell)].add(peer);
    }
  });
  const auto at = [](int cell) { return static_cast<std::size_t>(cell); };
  std::optional<Step> found;
  // Each of the three sees another: c sees a or b when a and b see each other,
  // else both.
  open_cells.for_each([&](int a) {
    if (found) return;
    open_cells.for_each([&](int b) {
      if (found || b <= a) return;
      const bool ab = are_peers(a, b);
      const CellBits thirds =
          ab ? open_peers[at(a)] | open_peers[at(b)] : open_peers[at(a)] & open_peers[at(b)];
      const CellBits twos_ab = twos_seeing[at(a)] & twos_seeing[at(b)];
      const CellBits threes_ab = threes_seeing[at(a)] & threes_seeing[at(b)];
      thirds.for_each([&](int c) {
        if (found || c <= b) return;
        const CellBits could_exclude =
            twos_ab | (twos_seeing[at(c)] & (twos_seeing[at(a)] | twos_seeing[at(b)])) |
            (threes_ab & threes_seeing[at(c)]);
        if (!could_exclude.any() || !leaves_some_out(board, {a, b, c}, could_exclude)) return;
        found =
            exclusion_step<3>(board, {a, b, c}, could_exclude, Technique::aligned_triple_exclusion);
      });
    });
  });
  return found;
}

}  // namespace nuperika
