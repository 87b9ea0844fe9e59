#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "logic/solve/se_band.hpp"
#include "rating/grid_rating.hpp"

namespace nuperika {

// Everything the book writes on standard error, each text with its line end,
// "nuperika: " before each message.

// What the summary counts: the puzzles put in, by band of SE as the book marks
// them, and the lines left out, by why.
struct BookTally {
  std::array<std::size_t, all_se_bands.size()> in_book{};
  std::size_t invalid = 0;
  std::array<std::size_t, 4> left_out{};  // by Verdict: solved ones had two or more answers
  std::size_t full = 0;                   // full grids, nothing to solve
  std::size_t unreadable = 0;             // files, or their rest, that could not be read
  std::size_t in_book_total() const;
  std::size_t lines() const;  // put in or left out; unreadable files are not lines
  void add(const BookTally& other);
};

// "nuperika: 上級.txtの12行目：答えが2つ以上ある問題ですので載せません"; a
// reason that asks for a change ends its own sentence first.
std::string left_out_message(std::string_view file, std::size_t line, std::string_view reason);

// No line could go in, so no book was written.
std::string empty_book_message();

// The table at the end: the puzzles in the book by band of SE, the lines left out
// by why, the unreadable files, the time and the rate.
std::string book_summary_text(const BookTally& tally, double seconds);

}  // namespace nuperika
