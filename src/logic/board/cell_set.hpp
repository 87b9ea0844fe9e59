#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "logic/board/units.hpp"

namespace nuperika {

// A set of cells as 81 bits, cells 0..63 in the low word and 64..80 in the
// high one, so that a finder asks "which of these cells see that one and hold
// this digit" in a few word operations instead of a loop over peers.
class CellSet {
 public:
  constexpr CellSet() = default;

  static constexpr CellSet of(int cell) {
    CellSet set;
    set.add(cell);
    return set;
  }
  // The cells numbered below `cell`.
  static constexpr CellSet below(int cell) {
    CellSet set;
    if (cell < 64) {
      set.low_ = (std::uint64_t{1} << cell) - 1;
    } else {
      set.low_ = ~std::uint64_t{0};
      set.high_ = (std::uint64_t{1} << (cell - 64)) - 1;
    }
    return set;
  }

  constexpr bool has(int cell) const {
    return cell < 64 ? (low_ >> cell & 1u) != 0 : (high_ >> (cell - 64) & 1u) != 0;
  }
  constexpr void add(int cell) {
    if (cell < 64) {
      low_ |= std::uint64_t{1} << cell;
    } else {
      high_ |= std::uint64_t{1} << (cell - 64);
    }
  }
  constexpr void remove(int cell) {
    if (cell < 64) {
      low_ &= ~(std::uint64_t{1} << cell);
    } else {
      high_ &= ~(std::uint64_t{1} << (cell - 64));
    }
  }
  constexpr bool empty() const { return (low_ | high_) == 0; }
  constexpr int count() const { return std::popcount(low_) + std::popcount(high_); }
  // Without counting every cell (a popcount is slow on a plain x86-64 build).
  constexpr bool has_several() const {
    return (low_ & (low_ - 1)) != 0 || (high_ & (high_ - 1)) != 0 || (low_ != 0 && high_ != 0);
  }
  constexpr bool is_single() const { return !empty() && !has_several(); }
  // Whether it holds `n` cells or more, counting no further than that.
  constexpr bool has_at_least(int n) const {
    CellSet rest = *this;
    for (; n > 0; --n, rest.remove_first()) {
      if (rest.empty()) return false;
    }
    return true;
  }
  // Its cells numbered above `cell`.
  constexpr CellSet after(int cell) const { return *this - below(cell + 1); }
  // The lowest cell of a set that is not empty.
  constexpr int first() const {
    return low_ != 0 ? std::countr_zero(low_) : 64 + std::countr_zero(high_);
  }
  constexpr void remove_first() {
    if (low_ != 0) {
      low_ &= low_ - 1;
    } else {
      high_ &= high_ - 1;
    }
  }

  friend constexpr CellSet operator&(CellSet a, CellSet b) {
    return {a.low_ & b.low_, a.high_ & b.high_};
  }
  friend constexpr CellSet operator|(CellSet a, CellSet b) {
    return {a.low_ | b.low_, a.high_ | b.high_};
  }
  // The cells of `a` not in `b`.
  friend constexpr CellSet operator-(CellSet a, CellSet b) {
    return {a.low_ & ~b.low_, a.high_ & ~b.high_};
  }
  friend constexpr bool operator==(CellSet, CellSet) = default;

 private:
  static constexpr std::uint64_t all_high = (std::uint64_t{1} << (cell_count - 64)) - 1;
  constexpr CellSet(std::uint64_t low, std::uint64_t high) : low_(low), high_(high) {}
  std::uint64_t low_ = 0;
  std::uint64_t high_ = 0;
};

// Calls visit(cell) for each cell of the set, lowest first.
template <typename Visit>
void for_each_cell(CellSet set, Visit&& visit) {
  for (; !set.empty(); set.remove_first()) visit(set.first());
}

// Calls visit(cell) for each cell of the set, lowest first, until it returns
// true; whether it did.
template <typename Visit>
bool find_cell(CellSet set, Visit&& visit) {
  for (; !set.empty(); set.remove_first()) {
    if (visit(set.first())) return true;
  }
  return false;
}

// The 20 peers of each cell.
inline constexpr std::array<CellSet, cell_count> peer_sets = [] {
  std::array<CellSet, cell_count> sets{};
  for (int cell = 0; cell < cell_count; ++cell) {
    for (const auto peer : cell_peers[cell]) sets[cell].add(peer);
  }
  return sets;
}();

// The nine cells of each unit.
inline constexpr std::array<CellSet, unit_count> unit_sets = [] {
  std::array<CellSet, unit_count> sets{};
  for (int unit = 0; unit < unit_count; ++unit) {
    for (const auto cell : unit_cells[unit]) sets[unit].add(cell);
  }
  return sets;
}();

}  // namespace nuperika
