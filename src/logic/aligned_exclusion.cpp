#include "logic/aligned_exclusion.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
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
  int count() const { return std::popcount(low) + std::popcount(high); }
  // The cells after `cell`.
  CellBits after(int cell) const {
    if (cell >= 64) return {0, high & ~((std::uint64_t{2} << (cell - 64)) - 1)};
    return {low & ~((std::uint64_t{2} << cell) - 1), high};
  }
  // Calls visit(cell) for each cell of the set, in order, until it returns true;
  // whether it did.
  template <typename Visit>
  bool find(Visit&& visit) const {
    for (std::uint64_t rest = low; rest != 0; rest &= rest - 1) {
      if (visit(std::countr_zero(rest))) return true;
    }
    for (std::uint64_t rest = high; rest != 0; rest &= rest - 1) {
      if (visit(64 + std::countr_zero(rest))) return true;
    }
    return false;
  }
  // Calls visit(cell) for each cell of the set, in order.
  template <typename Visit>
  void for_each(Visit&& visit) const {
    find([&](int cell) {
      visit(cell);
      return false;
    });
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

const CellBits& peers_of_cell(int cell) { return peer_bits[static_cast<std::size_t>(cell)]; }

// The cells with `low` to `high` candidates.
CellBits cells_with(const CandidateBoard& board, int low, int high) {
  CellBits cells;
  for (int cell = 0; cell < cell_count; ++cell) {
    const int n = bit_count(board.candidates(cell));
    if (n >= low && n <= high) cells.add(cell);
  }
  return cells;
}

// What two cells rule out of each other: out[d], the digits the second cannot
// take when the first takes d (and the other way, as it is symmetric), by
// their seeing each other and by the cells of two candidates that see both.
using Ruled = std::array<std::uint16_t, 10>;

Ruled ruled_out(const CandidateBoard& board, int x, int y, const CellBits& twos) {
  Ruled out{};
  if (are_peers(x, y)) {
    for (int digit = 1; digit <= 9; ++digit)
      out[static_cast<std::size_t>(digit)] = static_cast<std::uint16_t>(1u << digit);
  }
  (peers_of_cell(x) & peers_of_cell(y) & twos).for_each([&](int cell) {
    const unsigned digits = board.candidates(cell);
    const int p = lowest_bit(digits);
    const int q = lowest_bit(digits & (digits - 1));
    out[static_cast<std::size_t>(p)] |= static_cast<std::uint16_t>(1u << q);
    out[static_cast<std::size_t>(q)] |= static_cast<std::uint16_t>(1u << p);
  });
  return out;
}

// ruled_out for each pair of cells, made when first asked for: a triple
// search asks for the same pairs many times.
class RuledPairs {
 public:
  RuledPairs(const CandidateBoard& board, const CellBits& twos) : board_(board), twos_(twos) {}
  const Ruled& of(int x, int y) {
    if (x > y) std::swap(x, y);
    const auto index = static_cast<std::size_t>(y * (y - 1) / 2 + x);
    if ((made_[index / 64] >> (index % 64) & 1u) == 0) {
      made_[index / 64] |= std::uint64_t{1} << (index % 64);
      tables_[index] = ruled_out(board_, x, y, twos_);
    }
    return tables_[index];
  }

 private:
  static constexpr std::size_t pair_count = cell_count * (cell_count - 1) / 2;
  const CandidateBoard& board_;
  CellBits twos_;
  std::array<std::uint64_t, (pair_count + 63) / 64> made_{};
  std::array<Ruled, pair_count> tables_;  // each made before it is read
};

// Whether two cells that see each other leave out a candidate through the
// cells of two candidates that see both (`excluders`): the full search's
// answer, found with masks.
bool pair_leaves_some_out(const CandidateBoard& board, int a, int b, const CellBits& excluders,
                          const CellBits& twos) {
  const unsigned ma = board.candidates(a);
  const unsigned mb = board.candidates(b);
  // A candidate of a goes only when each digit of b but its own is ruled
  // out with it, each by another cell; the same for b.
  if (excluders.count() + 1 < std::min(bit_count(ma), bit_count(mb))) return false;
  const Ruled out = ruled_out(board, a, b, twos);
  for (unsigned rest = ma; rest != 0; rest &= rest - 1) {
    if ((mb & ~unsigned{out[static_cast<std::size_t>(lowest_bit(rest))]}) == 0) return true;
  }
  for (unsigned rest = mb; rest != 0; rest &= rest - 1) {
    if ((ma & ~unsigned{out[static_cast<std::size_t>(lowest_bit(rest))]}) == 0) return true;
  }
  return false;
}

// Whether the cells that could exclude a way of filling three cells leave
// out every way for some candidate: at least what the full search below
// finds, found with masks, so that the many sets that keep all their
// candidates cost little. Only a "no" is final. A cell of two among the three
// that sees the other two rules out nothing they could take, so the pairs'
// tables may count it.
bool triple_leaves_some_out(const CandidateBoard& board, const std::array<int, 3>& cells,
                            RuledPairs& ruled, const CellBits& threes_seeing_all) {
  const int a = cells[0];
  const int b = cells[1];
  const int c = cells[2];
  const unsigned ma = board.candidates(a);
  const unsigned mb = board.candidates(b);
  const unsigned mc = board.candidates(c);
  const Ruled& by_ab = ruled.of(a, b);
  const Ruled& by_ac = ruled.of(a, c);
  const Ruled& by_bc = ruled.of(b, c);
  std::array<unsigned, 16> threes{};
  std::size_t three_count = 0;
  threes_seeing_all.find([&](int cell) {
    threes[three_count++] = board.candidates(cell);
    return three_count == threes.size();
  });
  unsigned kept_b = 0;
  unsigned kept_c = 0;
  for (unsigned rest_a = ma; rest_a != 0; rest_a &= rest_a - 1) {
    const int va = lowest_bit(rest_a);
    const unsigned for_c = mc & ~unsigned{by_ac[static_cast<std::size_t>(va)]};
    bool kept_a = false;
    if (for_c != 0) {
      for (unsigned rest_b = mb & ~unsigned{by_ab[static_cast<std::size_t>(va)]}; rest_b != 0;
           rest_b &= rest_b - 1) {
        const int vb = lowest_bit(rest_b);
        unsigned left = for_c & ~unsigned{by_bc[static_cast<std::size_t>(vb)]};
        const unsigned both = (1u << va) | (1u << vb);
        for (std::size_t t = 0; t < three_count && left != 0; ++t) {
          if (va != vb && (threes[t] & both) == both) left &= ~(threes[t] & ~both);
        }
        if (left == 0) continue;
        kept_a = true;
        kept_b |= 1u << vb;
        kept_c |= left;
        // Once a's digit stands and nothing else is still missing, more ways
        // with it tell nothing.
        if (kept_b == mb && kept_c == mc) break;
      }
    }
    if (!kept_a) return true;
  }
  return kept_b != mb || kept_c != mc;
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
  const CellBits twos = cells_with(board, 2, 2);
  for (int a = 0; a < cell_count; ++a) {
    if (bit_count(board.candidates(a)) < 2) continue;
    const CellBits twos_a = peers_of_cell(a) & twos;
    if (!twos_a.any()) continue;
    for (const auto b : cell_peers[static_cast<std::size_t>(a)]) {
      if (b <= a || bit_count(board.candidates(b)) < 2) continue;
      const CellBits could_exclude = twos_a & peers_of_cell(b);
      if (!could_exclude.any() || !pair_leaves_some_out(board, a, b, could_exclude, twos)) continue;
      if (auto step = exclusion_step<2>(board, {a, static_cast<int>(b)}, could_exclude,
                                        Technique::aligned_pair_exclusion))
        return step;
    }
  }
  return std::nullopt;
}

std::optional<Step> find_aligned_triple_exclusion(const CandidateBoard& board) {
  // A way of filling three cells can only be excluded through a cell of two
  // candidates that sees two of them or a cell of three that sees all three.
  const CellBits twos = cells_with(board, 2, 2);
  const CellBits threes = cells_with(board, 3, 3);
  const CellBits open_cells = cells_with(board, 2, 9);
  RuledPairs ruled(board, twos);
  std::optional<Step> found;
  // Each of the three sees another: c sees a or b when a and b see each other,
  // else both.
  open_cells.find([&](int a) {
    const CellBits& sees_a = peers_of_cell(a);
    const CellBits twos_a = sees_a & twos;
    return open_cells.after(a).find([&](int b) {
      const CellBits& sees_b = peers_of_cell(b);
      const CellBits thirds =
          (are_peers(a, b) ? sees_a | sees_b : sees_a & sees_b) & open_cells.after(b);
      const CellBits twos_ab = twos_a & sees_b;
      const CellBits twos_a_or_b = twos_a | (sees_b & twos);
      const CellBits threes_ab = sees_a & sees_b & threes;
      return thirds.find([&](int c) {
        const CellBits& sees_c = peers_of_cell(c);
        const CellBits threes_abc = threes_ab & sees_c;
        const CellBits could_exclude = twos_ab | (sees_c & twos_a_or_b) | threes_abc;
        if (!could_exclude.any() || !triple_leaves_some_out(board, {a, b, c}, ruled, threes_abc))
          return false;
        found =
            exclusion_step<3>(board, {a, b, c}, could_exclude, Technique::aligned_triple_exclusion);
        return found.has_value();
      });
    });
  });
  return found;
}

}  // namespace nuperika
