#include "solver/digit_planes.hpp"

#include <bit>

namespace nuperika::planes {

namespace {

constexpr int cell_count = grid_size * grid_size;
constexpr int band_cells = box_size * grid_size;
constexpr int lane_count = 3;

constexpr std::uint32_t row_low = 0x100401u;         // bit 0 of each row of a lane
constexpr std::uint32_t row_all = 0x1FFu * row_low;  // the 27 cells of a lane
constexpr std::uint32_t row_high = row_low << 9;     // the spare bit above each row
constexpr std::uint32_t row_cells = 0x1FFu;          // one row, at the bottom
constexpr std::uint32_t box_starts = 0x49u;          // bit 0 of each box in a row

constexpr Lanes every(std::uint32_t bits) { return Lanes{bits, bits, bits, 0}; }

constexpr int lane_of(int cell) { return cell / band_cells; }
constexpr std::uint32_t bit_in_lane(int cell) {
  const int within = cell % band_cells;
  return 1u << (10 * (within / grid_size) + within % grid_size);
}
constexpr int cell_at(int lane, int bit) {
  return lane * band_cells + grid_size * (bit / 10) + bit % 10;
}

Lanes cell_lanes(int cell) {
  Lanes lanes{};
  lanes[lane_of(cell)] = bit_in_lane(cell);
  return lanes;
}

bool any(Lanes lanes) { return (lanes[0] | lanes[1] | lanes[2]) != 0; }

// The other cells of each cell's row, column and box, as lanes of bits.
using LaneBits = std::array<std::uint32_t, 4>;
constexpr std::array<LaneBits, cell_count> peer_bits = [] {
  std::array<LaneBits, cell_count> peers{};
  for (int cell = 0; cell < cell_count; ++cell) {
    const int y = cell / grid_size;
    const int x = cell % grid_size;
    for (int other = 0; other < cell_count; ++other) {
      const int oy = other / grid_size;
      const int ox = other % grid_size;
      const bool same_box = oy / box_size == y / box_size && ox / box_size == x / box_size;
      if (other != cell && (oy == y || ox == x || same_box)) {
        peers[cell][lane_of(other)] |= bit_in_lane(other);
      }
    }
  }
  return peers;
}();

// The same by lane and bit, as a board's sets of cells are walked.
constexpr std::array<std::array<LaneBits, 32>, lane_count> peer_bits_at = [] {
  std::array<std::array<LaneBits, 32>, lane_count> peers{};
  for (int cell = 0; cell < cell_count; ++cell) {
    peers[lane_of(cell)][std::countr_zero(bit_in_lane(cell))] = peer_bits[cell];
  }
  return peers;
}();

Lanes peers_at(int lane, int bit) {
  const LaneBits& bits = peer_bits_at[lane][bit];
  return Lanes{bits[0], bits[1], bits[2], bits[3]};
}

// The peers of the cells, or false when two of the cells are peers.
bool peers_of(Lanes cells, Lanes& peers) {
  peers = Lanes{};
  for (int lane = 0; lane < lane_count; ++lane) {
    for (std::uint32_t rest = cells[lane]; rest != 0; rest &= rest - 1) {
      if ((peers[lane] & rest & (0u - rest)) != 0) return false;
      peers |= peers_at(lane, std::countr_zero(rest));
    }
  }
  return true;
}

// Settles the open cells of `cells[d]` with digit index d, for every d, each
// cell in one set at most and with that digit among its candidates: false
// when two cells of one digit are peers. Each plane is written once.
bool place_all(Board& board, const std::array<Lanes, 9>& cells, Lanes all) {
  for (int d = 0; d < 9; ++d) {
    Lanes peers{};
    if (!peers_of(cells[d], peers)) return false;
    board.digit[d] = (board.digit[d] & ~(peers | all)) | cells[d];
  }
  board.open &= ~all;
  return true;
}

// Settles digit index `d` in each cell of `cells`, open cells that have it:
// false when two of them share a unit.
bool place(Board& board, Lanes cells, int d) {
  Lanes peers{};
  if (!peers_of(cells, peers)) return false;
  for (Lanes& digit : board.digit) digit &= ~cells;
  board.digit[d] = (board.digit[d] & ~peers) | cells;
  board.open &= ~cells;
  return true;
}

// Bit 9 of each row of a lane, where the row has a cell.
Lanes rows_with_any(Lanes x) { return (x + every(row_all)) & every(row_high); }

// Where a set of cells stands in each unit: once at least, or more than once.
struct UnitCounts {
  Lanes rows;  // bit 9 of each row of a lane
  Lanes rows_more;
  Lanes boxes;  // bits 0, 3 and 6 of each lane, a box each
  Lanes boxes_more;
  std::uint32_t columns;  // bits 0..8
  std::uint32_t columns_more;
};

UnitCounts count_units(Lanes x) {
  UnitCounts counts{};
  counts.rows = rows_with_any(x);
  // With a bit set in each empty row, taking the lowest bit of each row
  // borrows from no other.
  const Lanes lowest_set = x | ((~counts.rows & every(row_high)) >> 9);
  counts.rows_more = rows_with_any(lowest_set & (lowest_set - every(row_low)));
  // The three rows of a lane folded, then each box's three columns.
  const Lanes r0 = x & every(row_cells);
  const Lanes r1 = (x >> 10) & every(row_cells);
  const Lanes r2 = (x >> 20) & every(row_cells);
  const Lanes once = r0 | r1 | r2;
  const Lanes twice = (r0 & r1) | (r0 & r2) | (r1 & r2);
  const Lanes c0 = once & every(box_starts);
  const Lanes c1 = (once >> 1) & every(box_starts);
  const Lanes c2 = (once >> 2) & every(box_starts);
  counts.boxes = c0 | c1 | c2;
  counts.boxes_more =
      (c0 & c1) | (c0 & c2) | (c1 & c2) | ((twice | twice >> 1 | twice >> 2) & every(box_starts));
  // The columns: the lanes folded.
  counts.columns = once[0] | once[1] | once[2];
  counts.columns_more = twice[0] | twice[1] | twice[2] | (once[0] & once[1]) | (once[0] & once[2]) |
                        (once[1] & once[2]);
  return counts;
}

// The cells of the rows, boxes and columns marked as count_units marks them.
Lanes cells_of_rows(Lanes rows) { return rows - (rows >> 9); }
Lanes cells_of_boxes(Lanes boxes) {
  const Lanes columns = boxes | boxes << 1 | boxes << 2;
  return columns | columns << 10 | columns << 20;
}
Lanes cells_of_columns(std::uint32_t columns) { return every(columns * row_low); }

// The open cells that are the only place of digit index `d` in a row, column
// or box: false when a unit has no place for it and does not hold it.
bool hidden_singles(const Board& board, int d, Lanes& found) {
  const Lanes x = board.digit[d];
  const UnitCounts counts = count_units(x);
  if (any(counts.rows ^ every(row_high)) || any(counts.boxes ^ every(box_starts)) ||
      counts.columns != row_cells) {
    return false;
  }
  const Lanes lone = cells_of_rows(counts.rows & ~counts.rows_more) |
                     cells_of_boxes(counts.boxes & ~counts.boxes_more) |
                     cells_of_columns(counts.columns & ~counts.columns_more);
  found = x & lone & board.open;
  return true;
}

}  // namespace

Givens::Givens(const Grid& grid) {
  for (int cell = 0; cell < cell_count; ++cell) {
    const int value = grid[cell / grid_size][cell % grid_size];
    if (value == 0) continue;
    filled_ |= cell_lanes(cell);
    if (value >= 1 && value <= 9) digit_[value - 1] |= cell_lanes(cell);
  }
}

void Givens::empty(int cell, int digit) {
  digit_[digit - 1] &= ~cell_lanes(cell);
  filled_ &= ~cell_lanes(cell);
}

void Givens::fill(int cell, int digit) {
  digit_[digit - 1] |= cell_lanes(cell);
  filled_ |= cell_lanes(cell);
}

bool Givens::board(Board& board) const {
  for (int d = 0; d < 9; ++d) {
    const Lanes x = digit_[d];
    const UnitCounts counts = count_units(x);
    if (any(counts.rows_more | counts.boxes_more) || counts.columns_more != 0) return false;
    const Lanes seen = cells_of_rows(counts.rows) | cells_of_boxes(counts.boxes) |
                       cells_of_columns(counts.columns);
    board.digit[d] = (every(row_all) & ~(filled_ | seen)) | x;
  }
  board.open = every(row_all) & ~filled_;
  return true;
}

bool settle(Board& board, int cell, int digit) {
  const Lanes here = cell_lanes(cell);
  const bool fits = any(board.digit[digit - 1] & here);
  if (!any(board.open & here)) return fits;
  return fits && place(board, here, digit - 1);
}

void rule_out(Board& board, int cell, int digit) { board.digit[digit - 1] &= ~cell_lanes(cell); }

Closure close(Board& board) {
  for (;;) {
    Lanes one{};
    Lanes two{};
    for (const Lanes& digit : board.digit) {
      const Lanes here = digit & board.open;
      two |= one & here;
      one |= here;
    }
    if (any(board.open & ~one)) return Closure::none;
    const Lanes singles = board.open & ~two;
    if (any(singles)) {
      std::array<Lanes, 9> here;
      for (int d = 0; d < 9; ++d) here[d] = singles & board.digit[d];
      if (!place_all(board, here, singles)) return Closure::none;
      continue;
    }
    if (!any(board.open)) return Closure::solved;
    std::array<Lanes, 9> found;
    Lanes all_found{};
    for (int d = 0; d < 9; ++d) {
      if (!hidden_singles(board, d, found[d])) return Closure::none;
      if (any(found[d] & all_found)) return Closure::none;  // one cell, two digits
      all_found |= found[d];
    }
    if (!any(all_found)) return Closure::open;
    if (!place_all(board, found, all_found)) return Closure::none;
  }
}

bool answer_near(const Board& board, const Grid& near, int& budget) {
  int cell = cell_count;
  for (int lane = 0; lane < lane_count; ++lane) {
    if (board.open[lane] != 0) {
      cell = cell_at(lane, std::countr_zero(board.open[lane]));
      break;
    }
  }
  if (cell == cell_count) return true;
  const Lanes here = cell_lanes(cell);
  unsigned rest = 0;
  for (int d = 0; d < 9; ++d) {
    if (any(board.digit[d] & here)) rest |= 1u << (d + 1);
  }
  const unsigned preferred = 1u << near[cell / grid_size][cell % grid_size];
  bool prefer = (rest & preferred) != 0;
  while (rest != 0 && budget > 0) {
    --budget;
    const unsigned digit = prefer ? preferred : rest & (0u - rest);
    prefer = false;
    rest &= ~digit;
    Board trial = board;
    if (!place(trial, here, std::countr_zero(digit) - 1)) continue;
    const Closure closed = close(trial);
    if (closed == Closure::solved) return true;
    if (closed == Closure::open && answer_near(trial, near, budget)) return true;
  }
  return false;
}

}  // namespace nuperika::planes
