#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "common/grid.hpp"
#include "rating/rating.hpp"
#include "solver/given_conflicts.hpp"

namespace nuperika {

// How far a puzzle's rating got.
enum class Verdict {
  solved,     // the search filled the grid within its limit
  no_answer,  // the search ran out of candidates before its limit
  limit,      // the search passed its limit
  conflict,   // two givens clash, so there is no search
};

// "solved", "no-answer", "limit" or "conflict", as the rater's CSV and summary
// name them.
std::string_view verdict_name(Verdict verdict);

// Answers are counted up to this: the program only tells one from several.
inline constexpr int answers_bound = 2;

struct GridRating {
  Verdict verdict = Verdict::conflict;
  std::optional<GivenConflict> conflict;  // for conflict
  std::int64_t backtracks = 0;            // the rating search's count; 0 for conflict
  Grid grid{};                            // as the search left it: the answer when solved
  Difficulty difficulty{};                // for solved
  int answers = 0;                        // 0, 1, or answers_bound for two or more
  // The first answer the counter found, when it found one: for a puzzle past
  // the limit with one answer, the answer the rating search never reached.
  std::optional<Grid> counted_answer;
};

// Whether the puzzle has more answers than the one a search finds.
inline bool has_several_answers(const GridRating& rating) {
  return rating.answers >= answers_bound;
}

// Exactly one answer: what the maker makes and a book takes.
inline bool has_one_answer(const GridRating& rating) { return rating.answers == 1; }

// Past the search's limit with exactly one answer: 難問 (beyond_limit_name)
// wherever a level is named.
inline bool is_beyond_limit(const GridRating& rating) {
  return rating.verdict == Verdict::limit && has_one_answer(rating);
}

// The answer to give for the puzzle: the search's when it solved it (what the
// run shows), else the counter's when the puzzle has exactly one; nothing for
// a puzzle without an answer or past the limit with several.
const Grid* known_answer(const GridRating& rating);

// Rates a puzzle: the clash of givens, the rating search with its count and
// limit, the level, and the answers counted up to answers_bound.
// `after_search` runs once the search is over and before the answers are
// counted, so that a run can show the answer and stop its clock there.
GridRating rate_grid(const Grid& puzzle,
                     const std::function<void(const GridRating&)>& after_search = {});

// The rating that rate_grid gives a puzzle known to have `answer` for its
// only answer, such as one the maker dug, without counting its answers again.
GridRating rate_grid_of_one_answer(const Grid& puzzle, const Grid& answer);

}  // namespace nuperika
