#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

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
// printed at the back and page 1 counts the bands of SE, so every entry is
// held to the end, and small (a static_assert holds it to 100 bytes, 100,000
// puzzles to 10 MB). The givens are the answer's digits at the cells marked
// given.
class BookEntry {
 public:
  Grid puzzle() const;
  Grid answer() const;
  BookOrigin origin() const { return {file_, place_}; }
  // How a person solves it: the rating by technique, which marks it.
  SeRating se() const { return {se_known_, se_tenths_, se_technique_, se_ep_tenths_}; }
  SeBand band() const { return se_band_of(se()); }

 private:
  friend std::optional<BookEntry> book_entry(const Grid&, const GridRating&, BookOrigin,
                                             const SeRating&);

  std::uint64_t place_ = 0;
  std::uint32_t file_ = 0;
  std::array<std::uint8_t, 41> answer_{};  // two digits a byte, the earlier cell in the low half
  std::array<std::uint8_t, 11> givens_{};  // a bit a cell in reading order
  std::uint8_t se_tenths_ = 0;
  std::uint8_t se_ep_tenths_ = 0;
  bool se_known_ = false;
  Technique se_technique_ = Technique::full_house;
};

static_assert(sizeof(BookEntry) <= 100, "a book keeps an entry a puzzle: 100 bytes at most");

// The entry of a puzzle that goes into a book: one with exactly one answer,
// solved or past the search's limit, whose cells are 0 to 9, with its rating
// by technique. Nothing for any other puzzle, which the book leaves out.
std::optional<BookEntry> book_entry(const Grid& puzzle, const GridRating& rating, BookOrigin origin,
                                    const SeRating& se);

// Whether `a` goes before `b` in a book laid out from easiest to hardest: by
// ER, one unknown last, then by EP. Equal ones keep their order, the order
// they were read or made in.
bool easier_than(const BookEntry& a, const BookEntry& b);

}  // namespace nuperika
