#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "rating/grid_rating.hpp"

namespace nuperika {

// What a puzzle in a book is graded: one of the four levels, or 難問, past the
// search's limit with one answer.
enum class Grade : std::uint8_t { beginner, intermediate, advanced, expert, beyond_limit };

// Easiest first, as page 1 counts them.
inline constexpr std::array<Grade, 5> all_grades{
    Grade::beginner, Grade::intermediate, Grade::advanced, Grade::expert, Grade::beyond_limit};

// The grade of a puzzle that goes into a book (solved, or past the limit with
// one answer); nothing fits any other rating.
Grade grade_of(const GridRating& rating);

// "初級", "中級", "上級", "マニア" or "難問".
std::string_view grade_name(Grade grade);

// "★" for 初級 up to "★★★★★" for 難問, as Japanese puzzle books mark how hard.
std::string grade_stars(Grade grade);

// "上級 ★★★": the name and the stars, as the book heads a puzzle with them.
std::string grade_words(Grade grade);

}  // namespace nuperika
