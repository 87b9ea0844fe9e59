#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "book/grade.hpp"
#include "common/grid.hpp"
#include "logic/solve/se_band.hpp"
#include "rating/grid_rating.hpp"

namespace nuperika {

// Where a puzzle of a book came from: a line of one of the book's files, or a
// place in the maker's run under the book's seed.
struct BookOrigin {
  std::uint32_t file = 0;   // index into the book's file names; 0 for a made puzzle
  std::uint64_t place = 0;  // the line, from 1; or the made puzzle's number, from 1
};

// Line `line` (from 1, as the reader counts) of the book's file `file_index`.
BookOrigin file_origin(std::size_t file_index, std::uint64_t line);

// The puzzle make_puzzle made at `index` (from 0), shown as the (index + 1)th:
// `--count index+1` with the same seed makes it last.
BookOrigin made_origin(std::uint64_t index);

// One puzzle of a book, kept until the document is written: its answers are
// printed at the back and page 1 counts the grades, so every entry is held to
// the end, and small (a static_assert holds it to 100 bytes, 100,000 puzzles
// to 10 MB). The givens are the answer's digits at the cells marked given.
class BookEntry {
 public:
  Grid puzzle() const;
  Grid answer() const;
  Grade grade() const { return grade_; }
  // The rating search's count; past the search's limit for 難問.
  std::int64_t backtracks() const { return backtracks_; }
  BookOrigin origin() const { return {file_, place_}; }
  // The rating by technique, when the book shows it.
  std::optional<SeRating> se() const;

 private:
  friend std::optional<BookEntry> book_entry(const Grid&, const GridRating&, BookOrigin,
                                             const std::optional<SeRating>&);

  std::uint64_t place_ = 0;
  std::uint32_t file_ = 0;
  std::uint32_t backtracks_ = 0;
  std::array<std::uint8_t, 41> answer_{};  // two digits a byte, the earlier cell in the low half
  std::array<std::uint8_t, 11> givens_{};  // a bit a cell in reading order
  Grade grade_ = Grade::beginner;
  std::uint8_t se_tenths_ = 0;  // 0: not rated by technique
  bool se_known_ = false;
  Technique se_technique_ = Technique::full_house;
};

static_assert(sizeof(BookEntry) <= 100, "a book keeps an entry a puzzle: 100 bytes at most");

// The entry of a puzzle that goes into a book: one with exactly one answer,
// solved or past the limit (難問), whose cells are 0 to 9. Nothing for any
// other puzzle, which the book leaves out. `se`, when given, is kept.
std::optional<BookEntry> book_entry(const Grid& puzzle, const GridRating& rating, BookOrigin origin,
                                    const std::optional<SeRating>& se = {});

// Whether `a` goes before `b` in a book laid out from easiest to hardest: by
// ER, one unknown last, when both are rated by technique; else, or on a tie,
// by backtracks, past the search's limit last. Equal ones keep their order.
bool easier_than(const BookEntry& a, const BookEntry& b);

}  // namespace nuperika
