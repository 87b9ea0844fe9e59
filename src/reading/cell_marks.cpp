/*
 * Reads one character as a cell: an empty mark gives 0, else decimal_digit_value decides, its
 * nullopt passed on.
 */
#include "reading/cell_marks.hpp"

#include "common/unicode_text.hpp"

namespace nuperika {

bool is_empty_mark(char32_t c) {
  return c == U'.' || c == U'\uFF0E' || c == U'\u30FB' || c == U'\uFF65';
}

std::optional<int> cell_value(char32_t c) {
  if (is_empty_mark(c)) return 0;
  return decimal_digit_value(c);
}

}  // namespace nuperika
