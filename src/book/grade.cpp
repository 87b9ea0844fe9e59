#include "book/grade.hpp"

#include "rating/rating.hpp"

namespace nuperika {

namespace {

Grade grade_of_level(Level level) {
  switch (level) {
    case Level::beginner:
      return Grade::beginner;
    case Level::intermediate:
      return Grade::intermediate;
    case Level::advanced:
      return Grade::advanced;
    case Level::expert:
      return Grade::expert;
  }
  return Grade::expert;
}

}  // namespace

Grade grade_of(const GridRating& rating) {
  if (rating.verdict == Verdict::limit) return Grade::beyond_limit;
  return grade_of_level(rating.difficulty.level);
}

std::string_view grade_name(Grade grade) {
  switch (grade) {
    case Grade::beginner:
      return level_name(Level::beginner);
    case Grade::intermediate:
      return level_name(Level::intermediate);
    case Grade::advanced:
      return level_name(Level::advanced);
    case Grade::expert:
      return level_name(Level::expert);
    case Grade::beyond_limit:
      return beyond_limit_name;
  }
  return "?";
}

std::string grade_stars(Grade grade) {
  std::string stars;
  for (int i = 0; i <= static_cast<int>(grade); ++i) stars += "★";
  return stars;
}

std::string grade_words(Grade grade) {
  return std::string(grade_name(grade)) + " " + grade_stars(grade);
}

}  // namespace nuperika
