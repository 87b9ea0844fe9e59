#pragma once

#include <string>
#include <string_view>

#include "rating/grid_rating.hpp"
#include "solver/given_conflicts.hpp"

namespace nuperika {

// What a rating says in words, the same on the console, in the report and in
// the rater's CSV; each front end frames them in its own way.

// "1行1列と1行9列に同じ数字5があります"
std::string given_conflict_text(const GivenConflict& conflict);

// Why a rating ended without an answer, "！" at its end: the clash, no answer,
// or the limit with what the answers counted tell.
std::string stop_reason_text(const GridRating& rating);

// What the user is to make of that stop: check the puzzle, or, at the limit
// with exactly one answer, a puzzle harder than マニア.
std::string stop_verdict_text(const GridRating& rating);

// Why a rating gives no puzzle of exactly one answer, in the words of the run
// without their "！": the clash, no answer, two or more answers, or the limit
// with what the answers counted tell. Empty for a puzzle of one answer.
std::string not_one_answer_text(const GridRating& rating);

// After the rating of a solved puzzle that has more than the answer shown.
inline constexpr std::string_view several_answers_text = "別解あり：答えが2つ以上ある問題です！";

}  // namespace nuperika
