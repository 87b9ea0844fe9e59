#include "book/paper.hpp"

#include <algorithm>
#include <string>

#include "common/unicode_text.hpp"

namespace nuperika {

namespace {

// Full-width forms (U+FF01..U+FF5E) as their ASCII twins, capitals as small
// letters; nothing for text that is not UTF-8 or holds anything else.
std::optional<std::string> folded_ascii(std::string_view text) {
  const Utf8DecodeResult decoded = decode_utf8(text);
  if (decoded.error_offset) return {};
  std::string folded;
  for (char32_t c : decoded.text) {
    if (c >= U'\uFF01' && c <= U'\uFF5E') c -= 0xFEE0;
    if (c > 0x7F) return {};
    if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
    folded += static_cast<char>(c);
  }
  return folded;
}

}  // namespace

std::string_view paper_name(Paper paper) {
  switch (paper) {
    case Paper::a4:
      return "A4";
    case Paper::b5:
      return "B5";
    case Paper::a5:
      return "A5";
    case Paper::letter:
      return "letter";
  }
  return "?";
}

std::optional<Paper> parse_paper(std::string_view text) {
  const std::optional<std::string> folded = folded_ascii(text);
  if (!folded) return {};
  for (const Paper paper : all_papers) {
    const std::optional<std::string> name = folded_ascii(paper_name(paper));
    if (*folded == *name) return paper;
  }
  return {};
}

PaperSize paper_size(Paper paper) {
  switch (paper) {
    case Paper::a4:
      return {21000, 29700};
    case Paper::b5:
      return {18200, 25700};
    case Paper::a5:
      return {14800, 21000};
    case Paper::letter:
      return {21590, 27940};  // 8.5 × 11 inches
  }
  return {21000, 29700};
}

bool is_per_page_choice(int per_page) {
  return std::find(per_page_choices.begin(), per_page_choices.end(), per_page) !=
         per_page_choices.end();
}

int default_per_page(Paper paper) {
  switch (paper) {
    case Paper::a4:
    case Paper::letter:
      return 6;
    case Paper::b5:
      return 4;
    case Paper::a5:
      return 2;
  }
  return 6;
}

int answers_per_page(Paper paper) {
  switch (paper) {
    case Paper::a4:
    case Paper::letter:
      return 12;
    case Paper::b5:
      return 9;
    case Paper::a5:
      return 6;
  }
  return 12;
}

}  // namespace nuperika
