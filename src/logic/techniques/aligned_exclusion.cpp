#include "logic/techniques/aligned_exclusion.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "logic/board/board_scan.hpp"
#include "logic/board/cell_set.hpp"

namespace nuperika {

namespace {

// A cell that could be left without a candidate: its candidates, and which of
// the chosen cells it sees (bit i for the i-th).
struct Excluder {
  int cell;
  unsigned candidates;
  unsigned sees;
};

// The empty cells of two candidates or more (the open ones), and those of
// two and of three among them.
struct OpenCells {
  CellSet open;
  CellSet twos;
  CellSet threes;
};

OpenCells open_cells_of(const CandidateBoard& board) {
  OpenCells cells;
  for_each_cell(board.empty_cells(), [&](int cell) {
    const int n = bit_count(board.candidates(cell));
    if (n >= 2) cells.open.add(cell);
    if (n == 2) cells.twos.add(cell);
    if (n == 3) cells.threes.add(cell);
  });
  return cells;
}

// What the cells of two candidates that see two cells rule out of them:
// out[d], the digits the second cannot take when the first takes d (and the
// other way, as it is symmetric). Seeing each other is left out.
using Ruled = std::array<std::uint16_t, 10>;

// What the cells of two candidates rule out of the open cells (those of two
// candidates or more) taken two at a time, made at once for a triple search,
// which asks for the same pairs many times. Seeing each other is left out.
class PairRules {
 public:
  PairRules(const CandidateBoard& board, const CellSet& open_cells, const CellSet& twos) {
    int count = 0;
    for_each_cell(open_cells, [&](int cell) {
      ordinal_[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(count);
      open_[static_cast<std::size_t>(count)] = cell;
      candidates_[static_cast<std::size_t>(count++)] = board.candidates(cell);
    });
    std::fill_n(tables_.begin(), count * (count - 1) / 2, Ruled{});
    for_each_cell(twos, [&](int two) {
      const unsigned digits = board.candidates(two);
      const int p = lowest_bit(digits);
      const int q = lowest_bit(digits & (digits - 1));
      std::array<int, 20> seen{};
      int seen_count = 0;
      for_each_cell(peer_sets[static_cast<std::size_t>(two)] & open_cells, [&](int cell) {
        seen[static_cast<std::size_t>(seen_count++)] = ordinal(cell);
      });
      for (int j = 1; j < seen_count; ++j) {
        const int y = seen[static_cast<std::size_t>(j)];
        const unsigned my = candidates_[static_cast<std::size_t>(y)];
        for (int i = 0; i < j; ++i) {
          const int x = seen[static_cast<std::size_t>(i)];
          const unsigned mx = candidates_[static_cast<std::size_t>(x)];
          const std::size_t index = pair_index(x, y);
          Ruled& out = tables_[index];
          out[static_cast<std::size_t>(p)] |= static_cast<std::uint16_t>(1u << q);
          out[static_cast<std::size_t>(q)] |= static_cast<std::uint16_t>(1u << p);
          // Whether it rules out a way the two cells could be filled.
          if ((((mx >> p & my >> q) | (mx >> q & my >> p)) & 1u) != 0) {
            bites_[index / 64] |= std::uint64_t{1} << (index % 64);
            biting_[static_cast<std::size_t>(x)].add(open_[static_cast<std::size_t>(y)]);
            biting_[static_cast<std::size_t>(y)].add(open_[static_cast<std::size_t>(x)]);
          }
        }
      }
    });
    // Only such a pair can leave a candidate out: seeing each other alone
    // takes at most one of the two or more digits the other cell has.
    for (int y = 1; y < count; ++y) {
      for_each_cell(biting_[static_cast<std::size_t>(y)], [&](int other) {
        const int x = ordinal(other);
        if (x >= y) return;
        const unsigned mx = candidates_[static_cast<std::size_t>(x)];
        const unsigned my = candidates_[static_cast<std::size_t>(y)];
        const int cell_x = open_[static_cast<std::size_t>(x)];
        const int cell_y = open_[static_cast<std::size_t>(y)];
        const unsigned peers = are_peers(cell_x, cell_y) ? ~0u : 0u;
        const std::size_t index = pair_index(x, y);
        const Ruled& out = tables_[index];
        const auto most_taken = [&](unsigned from, unsigned into) {
          int most = 0;
          for (unsigned rest = from; rest != 0; rest &= rest - 1) {
            const int digit = lowest_bit(rest);
            most = std::max(most, bit_count(into & (unsigned{out[static_cast<std::size_t>(digit)]} |
                                                    (peers & 1u << digit))));
          }
          return most;
        };
        const int into_y = most_taken(mx, my);
        const int into_x = most_taken(my, mx);
        reach_[index] = {static_cast<std::uint8_t>(into_y), static_cast<std::uint8_t>(into_x)};
        if (into_y == bit_count(my) || into_x == bit_count(mx)) {
          losing_[static_cast<std::size_t>(x)].add(cell_y);
          losing_[static_cast<std::size_t>(y)].add(cell_x);
        }
      });
    }
  }
  // The place of an open cell among them.
  int ordinal(int cell) const { return ordinal_[static_cast<std::size_t>(cell)]; }
  // For the open cells of ordinals x < y.
  static std::size_t pair_index(int x, int y) {
    const auto high = static_cast<std::size_t>(y);
    return high * (high - 1) / 2 + static_cast<std::size_t>(x);
  }
  const Ruled& of(std::size_t index) const { return tables_[index]; }
  // At most how many digits a digit of the cell of ordinal x rules out of
  // that of y, and the other way; `peers` whether they see each other.
  std::pair<int, int> reach(std::size_t index, bool peers) const {
    if (!bites(index)) return {int{peers}, int{peers}};
    return {reach_[index].first, reach_[index].second};
  }
  bool bites(std::size_t index) const { return (bites_[index / 64] >> (index % 64) & 1u) != 0; }
  // The open cells with which the one of ordinal x has a way ruled out.
  const CellSet& biting(int x) const { return biting_[static_cast<std::size_t>(x)]; }
  // Those with which, taken two, it leaves a candidate in no way.
  const CellSet& losing(int x) const { return losing_[static_cast<std::size_t>(x)]; }

 private:
  static constexpr std::size_t pair_count = cell_count * (cell_count - 1) / 2;
  std::array<std::uint8_t, cell_count> ordinal_{};
  std::array<unsigned, cell_count> candidates_{};
  std::array<int, cell_count> open_{};  // the cell of each ordinal
  std::array<CellSet, cell_count> biting_{};
  std::array<CellSet, cell_count> losing_{};
  std::array<std::uint64_t, (pair_count + 63) / 64> bites_{};
  std::array<Ruled, pair_count> tables_;  // those of the open cells cleared, then made
  std::array<std::pair<std::uint8_t, std::uint8_t>, pair_count> reach_;  // those that bite
};

// Whether three digit sets give each its own digit of `digits`, three.
bool fills(unsigned digits, unsigned x, unsigned y, unsigned z) {
  x &= digits;
  y &= digits;
  z &= digits;
  return x != 0 && y != 0 && z != 0 && bit_count(x | y) >= 2 && bit_count(x | z) >= 2 &&
         bit_count(y | z) >= 2 && bit_count(x | y | z) >= 3;
}

// Whether two cells that see each other leave out a candidate through the
// cells of two candidates that see both (`excluders`, whose digits are
// `held`): the full search's answer, found with masks.
bool pair_leaves_some_out(const CandidateBoard& board, int a, int b, const CellSet& excluders,
                          unsigned held) {
  const unsigned ma = board.candidates(a);
  const unsigned mb = board.candidates(b);
  // A candidate of a goes only when each digit of b but its own is ruled
  // out with it, each by another cell; the same for b.
  if (!excluders.has_at_least(std::min(bit_count(ma), bit_count(mb)) - 1)) return false;
  Ruled out{};
  for_each_cell(excluders, [&](int cell) {
    const unsigned digits = board.candidates(cell);
    const int p = lowest_bit(digits);
    const int q = lowest_bit(digits & (digits - 1));
    out[static_cast<std::size_t>(p)] |= static_cast<std::uint16_t>(1u << q);
    out[static_cast<std::size_t>(q)] |= static_cast<std::uint16_t>(1u << p);
  });
  const auto loses_one = [&out](unsigned from, unsigned other) {
    for (unsigned rest = from; rest != 0; rest &= rest - 1) {
      const int digit = lowest_bit(rest);
      if ((other & ~unsigned{out[static_cast<std::size_t>(digit)]} & ~(1u << digit)) == 0)
        return true;
    }
    return false;
  };
  return ((mb & ~held) == 0 && loses_one(ma, mb)) || ((ma & ~held) == 0 && loses_one(mb, ma));
}

// The ways of filling two cells, a and b, that neither their seeing each
// other nor a cell of two that sees both rules out.
struct PairWays {
  std::array<unsigned, 10> with_a{};  // [d]: the digits b takes in a way with a taking d
  bool loses = false;                 // whether some candidate of a or b is in no way
  unsigned in_all = 0;                // the digits that every way takes
  std::pair<int, int> reach;          // that of PairRules for a and b

  void make(unsigned ma, unsigned mb, bool ab, const Ruled& by_ab) {
    in_all = ma | mb;
    unsigned taken_a = 0;
    unsigned taken_b = 0;
    for (unsigned rest_a = ma; rest_a != 0; rest_a &= rest_a - 1) {
      const int va = lowest_bit(rest_a);
      const unsigned bit_a = 1u << va;
      const unsigned bs = mb & ~unsigned{by_ab[static_cast<std::size_t>(va)]} & ~(ab ? bit_a : 0u);
      with_a[static_cast<std::size_t>(va)] = bs;
      if (bs == 0) continue;
      taken_a |= bit_a;
      taken_b |= bs;
      // Each way with a taking va takes va, and b's digit when it has one.
      in_all &= bit_a | ((bs & (bs - 1)) == 0 ? bs : 0u);
    }
    loses = taken_a != ma || taken_b != mb;
  }
};

// Whether the cells that could exclude a way of filling three cells leave
// out every way for some candidate: at least what the full search below
// finds, found with masks over the ways a and b are left, so that the many
// sets that keep all their candidates cost little. Only a "no" is final. A
// cell of two among the three that sees the other two rules out nothing they
// could take, so the pairs' tables may count it.
bool triple_leaves_some_out(const CandidateBoard& board, const std::array<int, 3>& cells,
                            const PairWays& ab_ways, const PairRules& rules, std::size_t index_ac,
                            std::size_t index_bc, const CellSet& threes_seeing_all) {
  // A candidate a and b lose between them is lost with any third cell.
  if (ab_ways.loses) return true;
  const unsigned ma = board.candidates(cells[0]);
  const unsigned mb = board.candidates(cells[1]);
  const unsigned mc = board.candidates(cells[2]);
  const unsigned ac = peer_sets[static_cast<std::size_t>(cells[0])].has(cells[2]) ? ~0u : 0u;
  const unsigned bc = peer_sets[static_cast<std::size_t>(cells[1])].has(cells[2]) ? ~0u : 0u;
  // The cells of three whose digits the three could take.
  std::array<unsigned, 16> threes;  // the first `three_count` made
  std::size_t three_count = 0;
  if (!threes_seeing_all.empty()) {
    find_cell(threes_seeing_all, [&](int cell) {
      const unsigned digits = board.candidates(cell);
      if (fills(digits, ma, mb, mc)) threes[three_count++] = digits;
      return three_count == threes.size();
    });
  }
  if (three_count == 0 && !rules.bites(index_ac) && !rules.bites(index_bc)) {
    // Nothing rules out a digit of c with a's or b's: seeing one of them
    // leaves it a digit in each way, and a and b keep all theirs; seeing both,
    // with three digits or more, it loses those every way takes.
    if ((ac & bc) == 0) return false;
    if (bit_count(mc) >= 3) return (mc & ab_ways.in_all) != 0;
  }
  // Every candidate keeps a way when, whatever digit one cell takes, the
  // other two keep enough digits for a way between them: each takes at most
  // its reach from the others, and a cell of three at most one more.
  {
    const auto [ab_to_b, ab_to_a] = ab_ways.reach;
    const auto [ac_to_c, ac_to_a] = rules.reach(index_ac, ac != 0);
    const auto [bc_to_c, bc_to_b] = rules.reach(index_bc, bc != 0);
    const int na = bit_count(ma);
    const int nb = bit_count(mb);
    const int nc = bit_count(mc);
    const int t = static_cast<int>(three_count);
    const auto keeps_a_way = [t](int nx, int ny, int zx, int zy, int xy, int yx) {
      return (nx > zx && ny > zy + xy + t) || (ny > zy && nx > zx + yx + t);
    };
    if (keeps_a_way(nb, nc, ab_to_b, ac_to_c, bc_to_c, bc_to_b) &&
        keeps_a_way(na, nc, ab_to_a, bc_to_c, ac_to_c, ac_to_a) &&
        keeps_a_way(na, nb, ac_to_a, bc_to_b, ab_to_b, ab_to_a))
      return false;
  }
  // Each digit of c in turn, with the digits of a and of b it leaves (the
  // tables are symmetric), and the ways of a and b among those.
  const Ruled& by_ac = rules.of(index_ac);
  const Ruled& by_bc = rules.of(index_bc);
  unsigned kept_a = 0;
  unsigned kept_b = 0;
  for (unsigned rest_c = mc; rest_c != 0; rest_c &= rest_c - 1) {
    const int vc = lowest_bit(rest_c);
    const unsigned bit_c = 1u << vc;
    const unsigned as = ma & ~unsigned{by_ac[static_cast<std::size_t>(vc)]} & ~(bit_c & ac);
    const unsigned bs = mb & ~unsigned{by_bc[static_cast<std::size_t>(vc)]} & ~(bit_c & bc);
    // A cell of three holding vc rules out the ways of a and b that take
    // its other two digits.
    std::array<unsigned, 10> with_a = ab_ways.with_a;
    for (std::size_t t = 0; t < three_count; ++t) {
      if ((threes[t] & bit_c) == 0) continue;
      const unsigned others = threes[t] & ~bit_c;
      const unsigned x = others & (0u - others);
      const unsigned y = others & ~x;
      with_a[static_cast<std::size_t>(std::countr_zero(x))] &= ~y;
      with_a[static_cast<std::size_t>(std::countr_zero(y))] &= ~x;
    }
    unsigned taken_b = 0;
    for (unsigned rest_a = as; rest_a != 0; rest_a &= rest_a - 1) {
      const int va = lowest_bit(rest_a);
      const unsigned left_b = with_a[static_cast<std::size_t>(va)] & bs;
      kept_a |= left_b != 0 ? 1u << va : 0u;
      taken_b |= left_b;
    }
    if (taken_b == 0) return true;
    kept_b |= taken_b;
  }
  return kept_a != ma || kept_b != mb;
}

// The candidates of the chosen cells that some way of filling them keeps,
// each cell's in `kept`; whether any candidate is left out.
template <std::size_t N>
bool exclude(const CandidateBoard& board, const std::array<int, N>& cells,
             const CellSet& could_exclude, std::array<unsigned, N>& kept,
             std::vector<int>& excluding) {
  excluding.clear();
  std::array<Excluder, 64> excluders{};
  int count = 0;
  for_each_cell(could_exclude, [&](int cell) {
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
                                   const CellSet& could_exclude, Technique technique) {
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
  const OpenCells cells = open_cells_of(board);
  const CellSet& open_cells = cells.open;
  const CellSet& twos = cells.twos;
  std::optional<Step> found;
  find_cell(open_cells, [&](int a) {
    const CellSet twos_a = peer_sets[static_cast<std::size_t>(a)] & twos;
    if (twos_a.empty()) return false;
    const unsigned ma = board.candidates(a);
    return find_cell(peer_sets[static_cast<std::size_t>(a)] & open_cells.after(a), [&](int b) {
      const CellSet could_exclude = twos_a & peer_sets[static_cast<std::size_t>(b)];
      if (could_exclude.empty()) return false;
      // A digit of a goes only when the excluders hold every digit of b (the
      // others each with it), and the other way round.
      unsigned held = 0;
      for_each_cell(could_exclude, [&](int cell) { held |= board.candidates(cell); });
      const unsigned mb = board.candidates(b);
      if ((ma & ~held) != 0 && (mb & ~held) != 0) return false;
      if (!pair_leaves_some_out(board, a, b, could_exclude, held)) return false;
      found = exclusion_step<2>(board, {a, b}, could_exclude, Technique::aligned_pair_exclusion);
      return found.has_value();
    });
  });
  return found;
}

std::optional<Step> find_aligned_triple_exclusion(const CandidateBoard& board) {
  // A way of filling three cells can only be excluded through a cell of two
  // candidates that sees two of them or a cell of three that sees all three.
  const OpenCells cells = open_cells_of(board);
  const CellSet& open_cells = cells.open;
  const CellSet& twos = cells.twos;
  const CellSet& threes = cells.threes;
  const PairRules rules(board, open_cells, twos);
  std::optional<Step> found;
  PairWays ab_ways;  // made for the first third cell of a and b that needs them
  // Each of the three sees another: c sees a or b when a and b see each other,
  // else both. The cells left after a and after b are kept as they go.
  for (CellSet after_a = open_cells; !after_a.empty();) {
    const int a = after_a.first();
    after_a.remove_first();
    const CellSet& sees_a = peer_sets[static_cast<std::size_t>(a)];
    const CellSet twos_a = sees_a & twos;
    const CellSet threes_a = sees_a & threes;
    const int ordinal_a = rules.ordinal(a);
    const CellSet& losing_a = rules.losing(ordinal_a);
    const CellSet reach_a = sees_a | rules.biting(ordinal_a);
    for (CellSet after_b = after_a; !after_b.empty();) {
      const int b = after_b.first();
      after_b.remove_first();
      const int ordinal_b = rules.ordinal(b);
      const CellSet& sees_b = peer_sets[static_cast<std::size_t>(b)];
      const bool ab = sees_a.has(b);
      CellSet thirds = (ab ? sees_a | sees_b : sees_a & sees_b) & after_b;
      const CellSet threes_ab = threes_a & sees_b;
      if (!losing_a.has(b)) {
        // Without a cell of three, three cells tied (seeing each other or
        // with a way ruled out) in only two of their pairs lose only what one
        // of those pairs loses alone: each candidate of the middle cell has a
        // way with each end, and each of an end's with the middle. So only
        // the thirds tied to both, or in a pair that loses, are looked at.
        CellSet tied_to_a_or_b = losing_a | rules.losing(ordinal_b);
        if (reach_a.has(b))  // seeing b or with a way ruled out
          tied_to_a_or_b = tied_to_a_or_b | (reach_a & (sees_b | rules.biting(ordinal_b)));
        for_each_cell(threes_ab, [&](int three) {
          tied_to_a_or_b = tied_to_a_or_b | peer_sets[static_cast<std::size_t>(three)];
        });
        thirds = thirds & tied_to_a_or_b;
      }
      if (thirds.empty()) continue;
      const CellSet twos_ab = twos_a & sees_b;
      const CellSet twos_a_or_b = twos_a | (sees_b & twos);
      bool ways_made = false;
      const bool done = find_cell(thirds, [&](int c) {
        const CellSet& sees_c = peer_sets[static_cast<std::size_t>(c)];
        const CellSet threes_abc = threes_ab & sees_c;
        const CellSet could_exclude = twos_ab | (sees_c & twos_a_or_b) | threes_abc;
        if (could_exclude.empty()) return false;
        if (!ways_made) {
          const std::size_t index_ab = PairRules::pair_index(ordinal_a, ordinal_b);
          ab_ways.make(board.candidates(a), board.candidates(b), ab, rules.of(index_ab));
          ab_ways.reach = rules.reach(index_ab, ab);
          ways_made = true;
        }
        const int ordinal_c = rules.ordinal(c);
        if (!triple_leaves_some_out(board, {a, b, c}, ab_ways, rules,
                                    PairRules::pair_index(ordinal_a, ordinal_c),
                                    PairRules::pair_index(ordinal_b, ordinal_c), threes_abc))
          return false;
        found =
            exclusion_step<3>(board, {a, b, c}, could_exclude, Technique::aligned_triple_exclusion);
        return found.has_value();
      });
      if (done) return found;
    }
  }
  return found;
}

}  // namespace nuperika
