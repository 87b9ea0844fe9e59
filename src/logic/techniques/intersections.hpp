#pragma once

#include <optional>

#include "logic/board/board_scan.hpp"
#include "logic/board/candidate_board.hpp"
#include "logic/board/cell_set.hpp"
#include "logic/board/step.hpp"

namespace nuperika {

// A digit of a block confined to one row or column of it, which leaves a hidden
// single in the block of one of the cells it takes the digit from (1.7).
std::optional<Step> find_direct_pointing(const CandidateBoard& board);
// A digit of a row or column confined to one block, which leaves a hidden single
// in the row (or column) of one of the cells it takes the digit from (1.9).
std::optional<Step> find_direct_claiming(const CandidateBoard& board);
// A digit of a block confined to one row or column: gone from the rest of the line (2.6).
std::optional<Step> find_pointing(const CandidateBoard& board);
// A digit of a row or column confined to one block: gone from the rest of it (2.8).
std::optional<Step> find_claiming(const CandidateBoard& board);

// The digit's places in `base` (bits by place) lie in `cover` too, so it is
// gone from `removed`, the cells of `cover` outside `base` that hold it.
struct Intersection {
  int base = 0;
  int cover = 0;
  int digit = 0;
  unsigned places = 0;
  CellSet removed;
};

// The unit other than `base` that holds every one of its places `places` (at
// least two, bits by place): the line of a block, or the block of a line; -1
// when they spread further. A block's places run across its rows, a line's
// across its blocks, three at a time.
inline int confined_unit(int base, unsigned places) {
  const int place = lowest_bit(places);
  const int cell = unit_cell(base, place);
  const unsigned three = 7u << (place / 3 * 3);
  if (unit_kind(base) == UnitKind::block) {
    if ((places & ~three) == 0) return row_unit(row_of(cell));
    const unsigned column = 0b001001001u << (place % 3);
    return (places & ~column) == 0 ? column_unit(column_of(cell)) : -1;
  }
  return (places & ~three) == 0 ? block_unit(block_of(cell)) : -1;
}

// Calls visit(intersection) for each digit of `base`, upward, whose places
// make an intersection that takes something away: pointing from a block,
// claiming from a line. Each digit is read from the board when its turn
// comes, so visit may take candidates away. Stops when visit returns true,
// and returns whether it did.
template <typename Visit>
bool for_each_intersection(const CandidateBoard& board, int base, Visit&& visit) {
  for (int digit = 1; digit <= 9; ++digit) {
    const unsigned places = board.places(base, digit);
    if (bit_count(places) < 2) continue;
    const int cover = confined_unit(base, places);
    if (cover < 0) continue;
    const CellSet removed = (board.cells_with(digit) & unit_sets[cover]) - unit_sets[base];
    if (removed.empty()) continue;
    if (visit(Intersection{base, cover, digit, places, removed})) return true;
  }
  return false;
}

}  // namespace nuperika
