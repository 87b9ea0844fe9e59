/*
 * Packs a rated puzzle into a few bytes and unpacks it again. book_entry stores the answer as half
 * bytes and the givens as one bit a cell; answer() reads the digits back, and puzzle() blanks the
 * cells not marked given. Both directions walk the cells in reading order with the same index
 * arithmetic, so a change to one side must be made to the other.
 */
#include "book/book_entry.hpp"

#include <algorithm>
#include <cstddef>

namespace nuperika {

namespace {

constexpr std::size_t cells = std::size_t{grid_size} * grid_size;

bool is_digit(int cell) { return cell >= 1 && cell <= 9; }

}  // namespace

BookOrigin file_origin(std::size_t file_index, std::uint64_t line) {
  return {static_cast<std::uint32_t>(file_index), line};
}

BookOrigin made_origin(std::uint64_t index) { return {0, index + 1}; }

Grid BookEntry::answer() const {
  Grid grid{};
  for (std::size_t i = 0; i < cells; ++i) {
    // Cell 5 is the high half of byte 2; cell 80, the last, has the low half of byte 40 to itself.
    const std::uint8_t pair = answer_[i / 2];
    grid[i / grid_size][i % grid_size] = i % 2 == 0 ? pair & 0x0F : pair >> 4;
  }
  return grid;
}

Grid BookEntry::puzzle() const {
  Grid grid = answer();
  for (std::size_t i = 0; i < cells; ++i) {
    if ((givens_[i / 8] >> (i % 8) & 1) == 0) grid[i / grid_size][i % grid_size] = 0;
  }
  return grid;
}

// Equal entries give false both ways round, as std::stable_sort needs to keep their order.
bool easier_than(const BookEntry& a, const BookEntry& b) {
  const SeRating a_se = a.se();
  const SeRating b_se = b.se();
  if (a_se.known != b_se.known) return a_se.known;
  if (a_se.er_tenths != b_se.er_tenths) return a_se.er_tenths < b_se.er_tenths;
  return a_se.ep_tenths < b_se.ep_tenths;
}

std::optional<BookEntry> book_entry(const Grid& puzzle, const GridRating& rating, BookOrigin origin,
                                    const SeRating& se) {
  if (!has_one_answer(rating)) return {};
  const Grid* answer = known_answer(rating);
  if (answer == nullptr) return {};
  BookEntry entry;
  for (std::size_t i = 0; i < cells; ++i) {
    const int given = puzzle[i / grid_size][i % grid_size];
    const int digit = (*answer)[i / grid_size][i % grid_size];
    // The book draws digits only, and the givens as the answer keeps them.
    if (!is_digit(digit) || (given != 0 && given != digit)) return {};
    entry.answer_[i / 2] |= static_cast<std::uint8_t>(i % 2 == 0 ? digit : digit << 4);
    if (given != 0) entry.givens_[i / 8] |= static_cast<std::uint8_t>(1U << (i % 8));
  }
  entry.file_ = origin.file;
  entry.place_ = origin.place;
  // Clamped to fit a byte: 75 tenths stay 75, and 300 would become 255 instead of wrapping to 44.
  entry.se_tenths_ = static_cast<std::uint8_t>(std::clamp(se.er_tenths, 0, 255));
  entry.se_ep_tenths_ = static_cast<std::uint8_t>(std::clamp(se.ep_tenths, 0, 255));
  entry.se_known_ = se.known;
  entry.se_technique_ = se.technique;
  return entry;
}

}  // namespace nuperika
