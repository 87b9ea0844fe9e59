#pragma once

#include <array>
#include <cstdint>

#include "common/grid.hpp"

// A board kept as nine planes, one for each digit, of the cells where it may
// stand: each band of three rows is one 32-bit lane, its rows 10 bits apart
// so that a row's count can carry into a bit of its own. One instruction then
// takes a digit from all the cells it touches, and a round of the singles
// looks at every cell at once, where a board of cells walks peer by peer.
// The answer checks of a digging run their singles and first trials on it.
namespace nuperika::planes {

// Lanes 0..2 are the bands; lane 3 stays 0. GCC's and Clang's vector
// extension, one SSE register on x86-64: every compiler the program is built
// with (g++, MinGW-w64's g++, clang) has it.
using Lanes = std::uint32_t __attribute__((vector_size(16)));

struct Board {
  // Digit v at index v - 1: the open cells that may take it, and the cells
  // settled with it.
  std::array<Lanes, 9> digit;
  Lanes open;  // the cells not yet settled
};

enum class Closure {
  none,    // the board has no answer
  solved,  // every cell is settled
  open,    // the singles go no further
};

// The givens of a grid by digit, kept up as cells are emptied and filled
// again, so that a board of them takes no walk over the cells.
class Givens {
 public:
  explicit Givens(const Grid& grid);

  // The cell's given `digit` (1..9) goes, or comes back.
  void empty(int cell, int digit);
  void fill(int cell, int digit);

  // The board of the givens: false when two givens clash. Cells outside 0..9
  // are settled and hold nothing.
  bool board(Board& board) const;

 private:
  std::array<Lanes, 9> digit_{};  // digit v at index v - 1
  Lanes filled_{};                // the cells not empty
};

// Settles `digit` (1..9) in `cell` without what follows: false when the cell
// cannot take it. A settled cell is left as it is, and fits when it holds it.
bool settle(Board& board, int cell, int digit);

// Takes `digit` (1..9) from the candidates of the open cell `cell`.
void rule_out(Board& board, int cell, int digit);

// Settles the naked and the hidden singles until none is left.
Closure close(Board& board);

// Whether a depth-first search finds an answer of the board within `budget`
// boards: always the first open cell in reading order, first with the
// digit of `near` where it is still a candidate, the singles between them.
bool answer_near(const Board& board, const Grid& near, int& budget);

}  // namespace nuperika::planes
