#include "rating/grid_rating.hpp"

#include "solver/answer_counter.hpp"
#include "solver/search.hpp"

namespace nuperika {

namespace {

Verdict verdict_of(SearchStatus status) {
  switch (status) {
    case SearchStatus::solved:
      return Verdict::solved;
    case SearchStatus::no_solution:
      return Verdict::no_answer;
    case SearchStatus::limit:
      break;
  }
  return Verdict::limit;
}

// All of a rating but its answers: the clash of givens, or the rating search
// with its count and the level. False when the givens clash.
bool rate_by_search(const Grid& puzzle, GridRating& rating) {
  rating.grid = puzzle;
  // Clashing givens would let the search fill around a puzzle that has no answer.
  rating.conflict = find_given_conflict(puzzle);
  if (rating.conflict) return false;
  rating.verdict = verdict_of(solve_sudoku(rating.grid, rating.backtracks));
  if (rating.verdict == Verdict::solved) rating.difficulty = difficulty_of(rating.backtracks);
  return true;
}

}  // namespace

std::string_view verdict_name(Verdict verdict) {
  switch (verdict) {
    case Verdict::solved:
      return "solved";
    case Verdict::no_answer:
      return "no-answer";
    case Verdict::limit:
      return "limit";
    case Verdict::conflict:
      return "conflict";
  }
  return "?";
}

GridRating rate_grid(const Grid& puzzle,
                     const std::function<void(const GridRating&)>& after_search) {
  GridRating rating;
  if (!rate_by_search(puzzle, rating)) return rating;
  if (after_search) after_search(rating);
  Grid first{};
  rating.answers = count_answers(puzzle, answers_bound, &first);
  if (rating.answers > 0) rating.counted_answer = first;
  return rating;
}

GridRating rate_grid_of_one_answer(const Grid& puzzle, const Grid& answer) {
  GridRating rating;
  if (!rate_by_search(puzzle, rating)) return rating;
  rating.answers = 1;
  rating.counted_answer = answer;
  return rating;
}

const Grid* known_answer(const GridRating& rating) {
  if (rating.verdict == Verdict::solved) return &rating.grid;
  if (is_beyond_limit(rating) && rating.counted_answer) {
    return &*rating.counted_answer;
  }
  return nullptr;
}

}  // namespace nuperika
