#pragma once

#include <cstdint>
#include <string_view>

#include "common/grid.hpp"

namespace nuperika {

// The search gives up once this many placements have been taken back.
inline constexpr std::int64_t backtrack_limit = 200000;

enum class SearchStatus {
  solved,       // no empty cell is left: the grid holds the answer
  no_solution,  // every way of filling the empty cells failed; the grid is as given
  limit,        // a search step started with the counter above backtrack_limit
};

// "solved", "failed" or "limit": for the tests' and the benchmark's reports
// alone, since the program names how a rating ended by its Verdict. Kept
// beside the enum so that a new status cannot go unnamed.
std::string_view search_status_name(SearchStatus status);

// Depth-first search that fills the grid in place: always the first empty cell in
// reading order, candidates 1 to 9 ascending, nothing else. Each placement taken
// back after the search beneath it failed raises `backtracks` by one; the rating
// is made from exactly this count. Givens are never tested against each other.
// On `limit` the grid holds the search's state at the stop.
SearchStatus solve_sudoku(Grid& grid, std::int64_t& backtracks);

}  // namespace nuperika
