#pragma once

#include <array>
#include <string>

namespace nuperika {

inline constexpr int grid_size = 9;
inline constexpr int box_size = 3;

// The puzzle and, after the search, its answer: rows top to bottom, cells left
// to right. 0 is an empty cell, 1..9 a digit. The puzzle reader only ever makes
// cells of 0..9; the solver treats any other value as a filled cell that blocks
// nothing.
using Row = std::array<int, grid_size>;
using Grid = std::array<Row, grid_size>;

// A cell of the grid: row y and column x, both counted from 0.
struct CellPosition {
  int y;
  int x;
  friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

// "[5, 3, 0, 0, 7, 0, 0, 0, 0]"
std::string row_text(const Row& row);

// "53..7...." and so on: the 81 cells in reading order, a digit for a given and
// '.' for an empty cell, as collections of puzzles write them.
std::string compact_text(const Grid& grid);

}  // namespace nuperika
