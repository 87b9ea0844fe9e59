/*
 * Turns the outcome of a rating into Japanese sentences. The verdict picks the sentence, and at
 * the limit the count of answers picks its second half. stop_reason_text builds the full reason;
 * not_one_answer_text reuses it without the closing mark, and both word a clash of givens through
 * given_conflict_text.
 */
#include "report/stop_text.hpp"

#include "solver/search.hpp"

namespace nuperika {

namespace {

constexpr std::string_view no_answer_words = "この問題には答えがありません！";
constexpr std::string_view several_answers_words = "答えが2つ以上ある問題です！";
constexpr std::string_view one_answer_words = "答えが1つに決まる正しい問題です！";

// Positions count from 0 but the words from 1, row first: x = 8, y = 0 gives 1行9列.
std::string cell_name(CellPosition cell) {
  return std::to_string(cell.y + 1) + "行" + std::to_string(cell.x + 1) + "列";
}

}  // namespace

std::string given_conflict_text(const GivenConflict& conflict) {
  return cell_name(conflict.first) + "と" + cell_name(conflict.second) + "に同じ数字" +
         std::to_string(conflict.digit) + "があります";
}

std::string stop_reason_text(const GridRating& rating) {
  switch (rating.verdict) {
    case Verdict::conflict:
      // A clash verdict that carries no conflict gives an empty text.
      return rating.conflict ? given_conflict_text(*rating.conflict) + "！" : "";
    case Verdict::no_answer:
      return std::string(no_answer_words);
    case Verdict::limit: {
      // The answers, counted up to 2, tell a broken puzzle from a sound hard one.
      const std::string_view answers = rating.answers == 0   ? no_answer_words
                                       : rating.answers == 1 ? one_answer_words
                                                             : several_answers_words;
      return "試行が" + std::to_string(backtrack_limit) + "回を超えたので打ち切りました：" +
             std::string(answers);
    }
    case Verdict::solved:
      break;
  }
  return "";
}

std::string not_one_answer_text(const GridRating& rating) {
  std::string text;
  if (rating.verdict == Verdict::conflict) {
    if (rating.conflict) text = given_conflict_text(*rating.conflict);
    return text;
  }
  // One answer leaves nothing to explain, even when the search stopped at its limit.
  if (rating.answers == 1) return text;
  // stop_reason_text is empty for a solved grid, so that case takes its words here.
  text = rating.verdict == Verdict::solved ? std::string(several_answers_words)
                                           : stop_reason_text(rating);
  constexpr std::string_view exclamation = "！";
  // The mark takes several bytes in UTF-8, so its whole size is cut, not one byte.
  if (text.ends_with(exclamation)) text.resize(text.size() - exclamation.size());
  return text;
}

std::string stop_verdict_text(const GridRating& rating) {
  // Its answer is known, shown with it: nothing about it is 解答不能.
  if (rating.verdict == Verdict::limit && rating.answers == 1) {
    return std::string(level_name(Level::expert)) + "を超える" + std::string(beyond_limit_name) +
           "です！";
  }
  return "解答不能、問題をチェックしてください！";
}

}  // namespace nuperika
