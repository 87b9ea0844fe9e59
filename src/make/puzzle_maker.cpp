#include "make/puzzle_maker.hpp"

#include <array>
#include <vector>

#include "make/full_grid.hpp"
#include "make/random_stream.hpp"
#include "report/grid_rating.hpp"
#include "solver/answer_counter.hpp"
#include "solver/search.hpp"

namespace nuperika {

namespace {

constexpr int cell_count = grid_size * grid_size;
constexpr int centre = cell_count / 2;

// The cells taken away together: one, or a cell and its mirror through the centre.
struct Group {
  int first;
  int second;  // == first for a cell alone, as is the centre
};

std::vector<Group> groups_of(bool symmetric) {
  std::vector<Group> groups;
  for (int cell = 0; cell < cell_count; ++cell) {
    const int mirror = cell_count - 1 - cell;
    if (!symmetric) {
      groups.push_back({cell, cell});
    } else if (cell <= centre) {
      groups.push_back({cell, mirror});
    }
  }
  return groups;
}

int& at(Grid& grid, int cell) { return grid[cell / grid_size][cell % grid_size]; }

// Whether a puzzle of one answer may stand for now while digging goes on: a
// search that stays within the band's top. Below the band's bottom is allowed,
// since later removals usually raise the count.
//
// A band whose top is the search's limit (マニア, 難問) has no top to keep
// under short of the limit itself, and searching every removal that far costs
// more than the tries it saves: such puzzles are dug for the one answer alone
// and their rating is left to the end.
bool within_top(const Grid& puzzle, const MakeTarget& target) {
  if (target.most >= backtrack_limit) return true;
  // Started that far below the limit, the search stops as soon as it passes
  // the band's top, so a removal that overshoots costs no more than the band.
  Grid searched = puzzle;
  std::int64_t backtracks = backtrack_limit - target.most;
  return solve_sudoku(searched, backtracks) == SearchStatus::solved;
}

// Takes groups away, going round the order given, while the puzzle may stand,
// until every group still there has been refused since the last removal: a
// removal refused once may be allowed after others, since the search's count
// does not grow steadily with removals, so the round goes on past the end of
// the order. Those last refusals, all made on the puzzle as it ends, are the
// check that it is as lean as the target allows. A group refused for a second
// answer is never tried again: taking more givens away keeps every answer.
Grid dig(const Grid& full, const std::vector<Group>& order, const MakeTarget& target) {
  Grid puzzle = full;
  std::array<bool, cell_count> ambiguous{};
  const std::size_t groups = order.size();
  std::size_t refused_in_a_row = 0;
  for (std::size_t i = 0; refused_in_a_row < groups; i = i + 1 == groups ? 0 : i + 1) {
    const Group& group = order[i];
    int& first = at(puzzle, group.first);
    int& second = at(puzzle, group.second);
    if (first == 0 || ambiguous[group.first]) {
      ++refused_in_a_row;
      continue;
    }
    const int kept_first = first;
    const int kept_second = second;
    first = 0;
    second = 0;
    if (count_answers(puzzle, answers_bound) != 1) {
      ambiguous[group.first] = true;
    } else if (within_top(puzzle, target)) {
      refused_in_a_row = 0;
      continue;
    }
    first = kept_first;
    second = kept_second;
    ++refused_in_a_row;
  }
  return puzzle;
}

}  // namespace

MadePuzzle make_puzzle(const MakeRequest& request, std::uint64_t index,
                       const std::atomic<bool>* abandon, std::atomic<std::size_t>* tried) {
  RandomStream random(request.seed, index);
  std::vector<Group> order = groups_of(request.symmetric);
  MadePuzzle made;
  while (made.tries < request.tries_per_puzzle) {
    if (abandon && abandon->load(std::memory_order_relaxed)) break;
    ++made.tries;
    if (tried) tried->fetch_add(1, std::memory_order_relaxed);
    const Grid full = random_full_grid(random);
    random.shuffle(order);
    const Grid puzzle = dig(full, order, request.target);
    // Rated as the run and the rater rate it, so that what is written is what
    // they will say.
    GridRating rating = rate_grid(puzzle);
    if (request.target.holds(rating)) {
      made.puzzle = puzzle;
      made.rating = std::move(rating);
      break;
    }
  }
  return made;
}

}  // namespace nuperika
