#include "solver/answer_counter.hpp"

#include <array>
#include <bit>
#include <cstdint>

namespace nuperika {

namespace {

constexpr int cell_count = grid_size * grid_size;
constexpr int unit_count = 3 * grid_size;
constexpr int peer_count = 20;
constexpr unsigned all_digits = 0x3FEu;  // bit v stands for digit v, 1..9, as in the search
constexpr std::uint32_t all_units = (1u << unit_count) - 1;

// Cells are numbered 0..80 in reading order; units are the rows 0..8, the
// columns 9..17 and the boxes 18..26.
struct Layout {
  std::array<std::array<std::uint8_t, grid_size>, unit_count> unit_cells;
  std::array<std::array<std::uint8_t, 3>, cell_count> cell_units;
  std::array<std::uint32_t, cell_count> unit_bits;  // the same three units as bits of a set
  // The other cells of a cell's row, column and box, each once.
  std::array<std::array<std::uint8_t, peer_count>, cell_count> peers;
  // The number of digits in a mask; std::popcount is a library call on the
  // plain x86-64 the program is built for.
  std::array<std::uint8_t, all_digits + 1> digit_count;
};

constexpr Layout make_layout() {
  Layout layout{};
  for (int cell = 0; cell < cell_count; ++cell) {
    const int y = cell / grid_size;
    const int x = cell % grid_size;
    const int box = (y / box_size) * box_size + x / box_size;
    const int in_box = (y % box_size) * box_size + x % box_size;
    layout.unit_cells[y][x] = static_cast<std::uint8_t>(cell);
    layout.unit_cells[grid_size + x][y] = static_cast<std::uint8_t>(cell);
    layout.unit_cells[2 * grid_size + box][in_box] = static_cast<std::uint8_t>(cell);
    layout.cell_units[cell] = {static_cast<std::uint8_t>(y),
                               static_cast<std::uint8_t>(grid_size + x),
                               static_cast<std::uint8_t>(2 * grid_size + box)};
    layout.unit_bits[cell] = (1u << y) | (1u << (grid_size + x)) | (1u << (2 * grid_size + box));
    int peers = 0;
    for (int other = 0; other < cell_count; ++other) {
      const int oy = other / grid_size;
      const int ox = other % grid_size;
      const bool same_box = oy / box_size == y / box_size && ox / box_size == x / box_size;
      if (other != cell && (oy == y || ox == x || same_box)) {
        layout.peers[cell][peers++] = static_cast<std::uint8_t>(other);
      }
    }
  }
  for (unsigned mask = 0; mask <= all_digits; ++mask) {
    int digits = 0;
    for (unsigned rest = mask; rest != 0; rest &= rest - 1) ++digits;
    layout.digit_count[mask] = static_cast<std::uint8_t>(digits);
  }
  return layout;
}

constexpr Layout layout = make_layout();

// One state of the count. Each trial works on a copy, so that a trial that
// fails leaves nothing to undo.
struct Board {
  // The candidates of each open cell; 0 once the cell is settled (a given, or a
  // digit placed by the count). An open cell never stays without candidates:
  // the board has no answer then, and the count drops it.
  std::array<std::uint16_t, cell_count> candidates;
  std::array<std::uint16_t, unit_count> settled;  // the digits settled in each unit
  int open;
  // The units where a cell was settled or lost a candidate since hidden singles
  // were last looked for: only there can a new one be.
  std::uint32_t changed;
};

bool is_single(unsigned mask) { return (mask & (mask - 1)) == 0; }

// Settles `digit` (a bit) in `cell`, an open cell that has it as a candidate,
// and then every cell that this leaves with a single candidate. False when it
// leaves a cell with none.
bool settle(Board& board, int cell, unsigned digit) {
  // Cells left with a single candidate, not yet settled. A cell comes here at
  // most once, since losing its last candidate ends the trial.
  std::array<std::uint8_t, cell_count> singles;
  int single_count = 0;
  for (;;) {
    board.candidates[cell] = 0;
    --board.open;
    board.changed |= layout.unit_bits[cell];
    for (const std::uint8_t unit : layout.cell_units[cell]) {
      board.settled[unit] = static_cast<std::uint16_t>(board.settled[unit] | digit);
    }
    for (const std::uint8_t peer : layout.peers[cell]) {
      const unsigned before = board.candidates[peer];
      if ((before & digit) == 0) continue;
      const unsigned after = before ^ digit;
      if (after == 0) return false;
      board.candidates[peer] = static_cast<std::uint16_t>(after);
      board.changed |= layout.unit_bits[peer];
      if (is_single(after)) singles[single_count++] = peer;
    }
    if (single_count == 0) return true;
    cell = singles[--single_count];
    digit = board.candidates[cell];
  }
}

// Settles every digit that has a single place left in a unit, and what follows
// from it, until no unit has such a digit; it looks only at the units that
// changed. False when a digit has no place left in a unit, or one cell is the
// only place of two digits.
bool settle_hidden_singles(Board& board) {
  while (board.changed != 0) {
    const std::uint32_t look = board.changed;
    board.changed = 0;
    for (std::uint32_t rest = look; rest != 0; rest &= rest - 1) {
      const int unit = std::countr_zero(rest);
      if (board.settled[unit] == all_digits) continue;
      unsigned once = 0;
      unsigned twice = 0;
      for (const std::uint8_t cell : layout.unit_cells[unit]) {
        const unsigned candidates = board.candidates[cell];
        twice |= once & candidates;
        once |= candidates;
      }
      if ((once | board.settled[unit]) != all_digits) return false;
      const unsigned lone = once & ~twice;
      if (lone == 0) continue;
      // Settling one cell may settle others of the unit; what it takes away
      // shows in the next round.
      for (const std::uint8_t cell : layout.unit_cells[unit]) {
        const unsigned digit = board.candidates[cell] & lone;
        if (digit == 0) continue;
        if (!is_single(digit) || !settle(board, cell, digit)) return false;
      }
    }
  }
  return true;
}

class AnswerCount {
 public:
  explicit AnswerCount(int bound) : bound_(bound) {}

  int found() const { return found_; }

  // Counts the answers of a board with an open cell and no singles left, trying
  // each candidate of a cell with the fewest. Each level settles a cell, so the
  // recursion is at most 81 deep.
  void count(const Board& board) {
    const int cell = fewest_candidates(board);
    for (unsigned rest = board.candidates[cell]; rest != 0 && found_ < bound_; rest &= rest - 1) {
      Board trial = board;
      if (!settle(trial, cell, rest & (0u - rest)) || !settle_hidden_singles(trial)) continue;
      if (trial.open == 0) {
        ++found_;
      } else {
        count(trial);
      }
    }
  }

 private:
  static int fewest_candidates(const Board& board) {
    int best = 0;
    int best_count = grid_size + 1;
    for (int cell = 0; cell < cell_count; ++cell) {
      const unsigned candidates = board.candidates[cell];
      if (candidates == 0) continue;
      const int count = layout.digit_count[candidates];
      if (count < best_count) {
        best = cell;
        best_count = count;
        if (count == 2) break;  // none has fewer once the singles are settled
      }
    }
    return best;
  }

  int bound_;
  int found_ = 0;
};

}  // namespace

int count_answers(const Grid& grid, int bound) {
  if (bound <= 0) return 0;
  Board board{};
  for (int cell = 0; cell < cell_count; ++cell) {
    const int value = grid[cell / grid_size][cell % grid_size];
    if (value < 1 || value > 9) continue;
    const unsigned digit = 1u << value;
    for (const std::uint8_t unit : layout.cell_units[cell]) {
      if ((board.settled[unit] & digit) != 0) return 0;  // a clash among the givens
      board.settled[unit] = static_cast<std::uint16_t>(board.settled[unit] | digit);
    }
  }
  for (int cell = 0; cell < cell_count; ++cell) {
    if (grid[cell / grid_size][cell % grid_size] != 0) continue;
    const std::array<std::uint8_t, 3>& units = layout.cell_units[cell];
    const unsigned taken =
        board.settled[units[0]] | board.settled[units[1]] | board.settled[units[2]];
    const unsigned candidates = ~taken & all_digits;
    if (candidates == 0) return 0;
    board.candidates[cell] = static_cast<std::uint16_t>(candidates);
    ++board.open;
  }
  for (int cell = 0; cell < cell_count; ++cell) {
    const unsigned candidates = board.candidates[cell];
    if (candidates != 0 && is_single(candidates) && !settle(board, cell, candidates)) return 0;
  }
  board.changed = all_units;
  if (!settle_hidden_singles(board)) return 0;
  if (board.open == 0) return 1;
  AnswerCount answers(bound);
  answers.count(board);
  return answers.found();
}

}  // namespace nuperika
