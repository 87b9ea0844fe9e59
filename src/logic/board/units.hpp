#pragma once

#include <array>
#include <cstdint>

namespace nuperika {

// Cells are numbered 0..80 in reading order; units 0..8 are the rows, 9..17 the
// columns and 18..26 the blocks (ブロック1..9 across, then down).
inline constexpr int cell_count = 81;
inline constexpr int unit_count = 27;

enum class UnitKind { row, column, block };

constexpr int row_of(int cell) { return cell / 9; }
constexpr int column_of(int cell) { return cell % 9; }
constexpr int block_of(int cell) { return (cell / 27) * 3 + (cell % 9) / 3; }
constexpr int cell_at(int row, int column) { return row * 9 + column; }

constexpr int row_unit(int row) { return row; }
constexpr int column_unit(int column) { return 9 + column; }
constexpr int block_unit(int block) { return 18 + block; }
constexpr UnitKind unit_kind(int unit) {
  return unit < 9 ? UnitKind::row : unit < 18 ? UnitKind::column : UnitKind::block;
}
// The row, column or block number of a unit, from 0.
constexpr int unit_number(int unit) { return unit % 9; }

// The nine cells of each unit, in reading order.
inline constexpr std::array<std::array<std::uint8_t, 9>, unit_count> unit_cells = [] {
  std::array<std::array<std::uint8_t, 9>, unit_count> cells{};
  for (int i = 0; i < 9; ++i) {
    for (int j = 0; j < 9; ++j) {
      cells[row_unit(i)][j] = static_cast<std::uint8_t>(cell_at(i, j));
      cells[column_unit(i)][j] = static_cast<std::uint8_t>(cell_at(j, i));
      cells[block_unit(i)][j] =
          static_cast<std::uint8_t>(cell_at((i / 3) * 3 + j / 3, (i % 3) * 3 + j % 3));
    }
  }
  return cells;
}();

// The row, column and block unit of each cell, in that order.
inline constexpr std::array<std::array<std::uint8_t, 3>, cell_count> cell_units = [] {
  std::array<std::array<std::uint8_t, 3>, cell_count> units{};
  for (int cell = 0; cell < cell_count; ++cell) {
    units[cell] = {static_cast<std::uint8_t>(row_unit(row_of(cell))),
                   static_cast<std::uint8_t>(column_unit(column_of(cell))),
                   static_cast<std::uint8_t>(block_unit(block_of(cell)))};
  }
  return units;
}();

// Each cell's place (0..8) in its row, its column and its block, the units of
// cell_units, as unit_cells orders their cells.
inline constexpr std::array<std::array<std::uint8_t, 3>, cell_count> cell_places = [] {
  std::array<std::array<std::uint8_t, 3>, cell_count> places{};
  for (int cell = 0; cell < cell_count; ++cell) {
    places[cell] = {static_cast<std::uint8_t>(column_of(cell)),
                    static_cast<std::uint8_t>(row_of(cell)),
                    static_cast<std::uint8_t>(row_of(cell) % 3 * 3 + column_of(cell) % 3)};
  }
  return places;
}();

// The 20 cells that share a unit with each cell, in reading order.
inline constexpr std::array<std::array<std::uint8_t, 20>, cell_count> cell_peers = [] {
  std::array<std::array<std::uint8_t, 20>, cell_count> peers{};
  for (int cell = 0; cell < cell_count; ++cell) {
    int count = 0;
    for (int other = 0; other < cell_count; ++other) {
      if (other != cell && (row_of(other) == row_of(cell) || column_of(other) == column_of(cell) ||
                            block_of(other) == block_of(cell))) {
        peers[cell][count++] = static_cast<std::uint8_t>(other);
      }
    }
  }
  return peers;
}();

constexpr bool are_peers(int a, int b) {
  return a != b &&
         (row_of(a) == row_of(b) || column_of(a) == column_of(b) || block_of(a) == block_of(b));
}

}  // namespace nuperika
