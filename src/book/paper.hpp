#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace nuperika {

// The papers a book is laid out for, and how many puzzles go on a page.

enum class Paper { a4, b5, a5, letter };

// In the order --help lists them; A4 is the default.
inline constexpr std::array<Paper, 4> all_papers{Paper::a4, Paper::b5, Paper::a5, Paper::letter};
inline constexpr Paper default_paper = Paper::a4;

// "A4", "B5", "A5" or "letter", as the option takes them and the help lists them.
std::string_view paper_name(Paper paper);

// The paper of a name, in capitals or not ("a4", "Letter"), full-width letters
// and digits too ("Ａ４"), as typed with a Japanese input method; nothing for
// any other name.
std::optional<Paper> parse_paper(std::string_view text);

// A paper's size, in hundredths of a millimetre, as every length of a page is
// kept, so that they are whole numbers and the same on every build: B5 is JIS B5 (182 × 257 mm),
// which is what a Japanese printer calls B5, not the ISO size.
struct PaperSize {
  int width;
  int height;
};
PaperSize paper_size(Paper paper);

// The puzzles a page may hold, in the order --help lists them.
inline constexpr std::array<int, 4> per_page_choices{1, 2, 4, 6};
bool is_per_page_choice(int per_page);

// 6 on A4 and letter (two columns of three), 4 on B5, 2 on A5.
int default_per_page(Paper paper);

// The smaller answer grids: 12 a page on A4 and letter, 9 on B5, 6 on A5.
int answers_per_page(Paper paper);

}  // namespace nuperika
