#pragma once

// Puzzles made from a fixed seed, the same on every machine.

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "common/grid.hpp"

namespace nuperika::testing {

// std::mt19937's sequence is fixed by the standard; the distributions are not,
// so draws are made from its raw output to give the same puzzles everywhere.
class Draw {
 public:
  explicit Draw(std::uint32_t seed) : engine_(seed) {}
  int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
  std::size_t below(std::size_t n) { return engine_() % n; }
  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[below(items.size())];
  }
  template <typename T>
  void shuffle(T& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
      std::swap(items[i], items[below(i + 1)]);
    }
  }

 private:
  std::mt19937 engine_;
};

// The grid moved by the moves that keep a grid's answers: relabelling digits,
// permuting bands, stacks, rows within a band and columns within a stack, and
// transposing. Empty cells stay empty.
Grid transformed(const Grid& grid, Draw& draw);

// A solved grid: the typical answer, transformed.
Grid random_solved_grid(Draw& draw);

// Empties `count` cells drawn at random.
void empty_cells(Grid& grid, int count, Draw& draw);

}  // namespace nuperika::testing
