#include "solver/search.hpp"

#include <array>
#include <bit>
#include <cstdint>

#include "solver/digit_masks.hpp"

namespace nuperika {

namespace {

constexpr int cell_count = grid_size * grid_size;

// Digits present in each unit as bit masks: rows at 0..8, columns at 9..17,
// boxes at 18..26. A candidate test is then one OR of three words.
using UnitMasks = std::array<unsigned, std::size_t{3} * grid_size>;

// The three units of a cell, as indexes into UnitMasks.
struct Units {
  std::uint8_t row;
  std::uint8_t column;
  std::uint8_t box;
};

// The units of every cell, in reading order.
constexpr std::array<Units, cell_count> cell_units = [] {
  std::array<Units, cell_count> units{};
  for (int cell = 0; cell < cell_count; ++cell) {
    const int y = cell / grid_size;
    const int x = cell % grid_size;
    const int box = (y / box_size) * box_size + x / box_size;
    units[cell] = {static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(grid_size + x),
                   static_cast<std::uint8_t>(2 * grid_size + box)};
  }
  return units;
}();

// The search goes along the empty cells in reading order, so it stays within
// one row for most of its steps. Within a row, the columns and boxes hold only
// what the rows above hold, and the digits of the row itself are one word: a
// step there needs no masks at all. Each row has its own masks of columns and
// boxes, with the digits of the rows above it: made when the search moves on
// to the row, and as they were when it comes back to it from the row below.
//
// A place is an empty cell, or one of the places before and after each row's
// empty cells, so that a step can look two cells ahead within its row without
// asking where the row ends.
struct Place {
  // For an empty cell, the digits that the rows above leave free in its column
  // and box, set when the search enters its row. Before and after a row, every
  // bit: bit 0 then stays in what is free there, which is never empty.
  unsigned allowed;
  // While the search is beneath the step here: its value, and its candidates
  // not yet placed. They are fixed when the step starts, because everything
  // beneath is taken back before it tries its next value.
  unsigned placed;
  unsigned untried;
  // At a row's last empty cell, while the search is in the rows below: what
  // the row left free before its value here. In the place before a row: what
  // its givens leave free, every bit but theirs.
  unsigned row_free;
  Units units;
  std::uint8_t y;
  std::uint8_t x;
};

constexpr unsigned past_row = 1u;  // bit 0 of `allowed`, for the places around a row

bool is_cell(const Place& place) { return (place.allowed & past_row) == 0; }

// One place before the first row, each row's empty cells and two places after
// each row, the second of them also the place before the next row.
constexpr int place_count = 1 + cell_count + 2 * grid_size;

// The step after a row's last empty cell is at the next row's first one.
constexpr int row_gap = 3;

// Only what the search reads before it writes is set: a search is often
// short, and its start is then much of its cost.
struct SearchStart {
  UnitMasks givens{};  // the digits of the givens
  std::array<Place, place_count> places;
  int first = 1;  // the first empty cell's place
  int last = 0;   // the last empty cell's place
  int empty_count = 0;
};

SearchStart start_search(const Grid& grid) {
  SearchStart start;
  int next = start.first;
  for (int y = 0; y < grid_size; ++y) {
    const int row_start = next;
    for (int x = 0; x < grid_size; ++x) {
      const int value = grid[y][x];
      const Units& units = cell_units[y * grid_size + x];
      if (value == 0) {
        Place& place = start.places[next++];
        place.allowed = all_digits;
        place.units = units;
        place.y = static_cast<std::uint8_t>(y);
        place.x = static_cast<std::uint8_t>(x);
      } else if (value >= 1 && value <= 9) {
        // Givens may repeat a digit; the bit is simply present.
        const unsigned bit = 1u << value;
        start.givens[units.row] |= bit;
        start.givens[units.column] |= bit;
        start.givens[units.box] |= bit;
      }
    }
    if (next == row_start) continue;
    start.places[row_start - 1].allowed = ~0u;
    start.places[row_start - 1].row_free = ~start.givens[y];
    start.places[next].allowed = ~0u;
    start.places[next + 1].allowed = ~0u;
    start.empty_count += next - row_start;
    start.last = next - 1;
    next += row_gap - 1;
  }
  return start;
}

// What the rows above leave free in the column and box of each empty cell of
// the row that starts at `place`.
void enter_row(Place* place, const UnitMasks& used) {
  for (; is_cell(*place); ++place) {
    place->allowed = ~(used[place->units.column] | used[place->units.box]) & all_digits;
  }
}

// The row that ends at `place` is full: the first empty cell of the next row,
// with what the rows above leave free at each of its cells. `below` receives
// the masks of `above` with the row's digits. Kept out of the search's loop,
// which otherwise runs short of registers.
[[gnu::noinline]] Place* next_row(Place* place, const UnitMasks& above, UnitMasks& below) {
  below = above;
  for (const Place* at = place; is_cell(*at); --at) {
    below[at->units.column] |= at->placed;
    below[at->units.box] |= at->placed;
  }
  place += row_gap;
  enter_row(place, below);
  return place;
}

// A value is counted without being placed when the next cell, in its row, is
// left without candidates (1), or with candidates that all fail at the cell
// after (1 and one for each of them, at most the eight other digits). The
// search's limit checks before those placements come at counts up to 7 above
// the first; from this count on, every value is placed one by one.
constexpr std::int64_t last_bulk_count = backtrack_limit - (grid_size - 2);

// The search one placement at a time, from the state that the steps before
// left at `depth` with `candidates` untried, so that it stops at exactly the
// count and the grid of the step that finds the counter above the limit.
SearchStatus finish_one_by_one(const SearchStart& start, int depth, unsigned candidates, Grid& grid,
                               std::int64_t& count) {
  std::array<Units, cell_count> empty{};
  std::array<unsigned, cell_count> placed{};
  std::array<unsigned, cell_count> untried{};
  UnitMasks used = start.givens;
  int empty_count = 0;
  for (int at = start.first; at <= start.last; ++at) {
    const Place& place = start.places[at];
    if (!is_cell(place)) continue;
    empty[empty_count] = place.units;
    if (empty_count < depth) {
      placed[empty_count] = place.placed;
      untried[empty_count] = place.untried;
      used[place.units.row] |= place.placed;
      used[place.units.column] |= place.placed;
      used[place.units.box] |= place.placed;
    }
    ++empty_count;
  }
  const auto stop = [&](SearchStatus status, int filled) {
    int d = 0;
    for (int at = start.first; d < filled; ++at) {
      const Place& place = start.places[at];
      if (is_cell(place)) grid[place.y][place.x] = std::countr_zero(placed[d++]);
    }
    return status;
  };

  for (;;) {
    while (candidates == 0) {
      if (depth == 0) return stop(SearchStatus::no_solution, 0);
      --depth;
      const Units& back = empty[depth];
      used[back.row] ^= placed[depth];
      used[back.column] ^= placed[depth];
      used[back.box] ^= placed[depth];
      ++count;
      candidates = untried[depth];
    }

    // Place the lowest candidate; the step beneath starts at once.
    const unsigned bit = candidates & (0u - candidates);
    candidates ^= bit;
    if (count > backtrack_limit || depth + 1 == empty_count) {
      placed[depth] = bit;
      const bool full = count <= backtrack_limit;
      return stop(full ? SearchStatus::solved : SearchStatus::limit, depth + 1);
    }
    const Units& here = empty[depth];
    used[here.row] |= bit;
    used[here.column] |= bit;
    used[here.box] |= bit;
    placed[depth] = bit;
    untried[depth] = candidates;
    ++depth;
    candidates =
        ~(used[empty[depth].row] | used[empty[depth].column] | used[empty[depth].box]) & all_digits;
  }
}

}  // namespace

std::string_view search_status_name(SearchStatus status) {
  switch (status) {
    case SearchStatus::solved:
      return "solved";
    case SearchStatus::no_solution:
      return "failed";
    case SearchStatus::limit:
      return "limit";
  }
  return "?";
}

SearchStatus solve_sudoku(Grid& grid, std::int64_t& backtracks) {
  SearchStart start = start_search(grid);
  Place* const first = &start.places[start.first];
  Place* const last = &start.places[start.last];

  // Counted in a local, so that it stays in a register; the caller's counter is
  // brought up to date at every way out.
  std::int64_t count = backtracks;
  const auto stop = [&](SearchStatus status) {
    backtracks = count;
    return status;
  };

  // The first step.
  if (count > backtrack_limit) return stop(SearchStatus::limit);
  if (start.empty_count == 0) return stop(SearchStatus::solved);

  // The masks of the search's row and of each row above it; their rows are
  // not kept.
  std::array<UnitMasks, grid_size> masks;
  UnitMasks* used = masks.data();
  *used = start.givens;
  enter_row(first, *used);
  Place* place = first;
  unsigned row_free = first[-1].row_free;           // what the row leaves free at `place`
  unsigned candidates = place->allowed & row_free;  // the untried candidates here

  // Most values fail at once, or leave the next cell candidates that all fail
  // at the cell after: both are seen from the free digits of the two cells,
  // without placing anything, and counted with the values the next cell would
  // try. Only a value that lets the search go two cells deeper is placed.
  for (;;) {
    if (candidates == 0) {
      // A step without candidates left fails; its parent takes its value back.
      if (is_cell(place[-1])) {
        --place;
        row_free ^= place->placed;
      } else {
        if (place == first) return stop(SearchStatus::no_solution);
        place -= row_gap;
        --used;
        row_free = place->row_free;
      }
      ++count;
      candidates = place->untried;
      continue;
    }
    if (count > last_bulk_count) [[unlikely]] {
      int depth = 0;
      for (const Place* at = first; at < place; ++at) depth += is_cell(*at) ? 1 : 0;
      return stop(finish_one_by_one(start, depth, candidates, grid, count));
    }
    const unsigned bit = candidates & (0u - candidates);
    candidates ^= bit;
    const unsigned left = row_free ^ bit;  // what the row leaves free with the value
    const unsigned next = place[1].allowed & left;
    if (next == 0) {
      ++count;
      continue;
    }
    const unsigned after = place[2].allowed & left;
    if (after == 0) {
      count += digit_count[next] + 1;
      continue;
    }
    place->placed = bit;
    place->untried = candidates;
    if ((next & past_row) == 0) {
      ++place;
      row_free = left;
      candidates = next;
      continue;
    }
    // The row is full.
    if (place == last) {
      for (const Place* at = first; at <= last; ++at) {
        if (is_cell(*at)) grid[at->y][at->x] = std::countr_zero(at->placed);
      }
      return stop(SearchStatus::solved);
    }
    place->row_free = row_free;
    place = next_row(place, *used, used[1]);
    ++used;
    row_free = place[-1].row_free;
    candidates = place->allowed & row_free;
  }
}

}  // namespace nuperika
