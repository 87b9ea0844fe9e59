#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "book/book_entry.hpp"
#include "book/paper.hpp"

namespace nuperika {

// A book of puzzles to print: one HTML5 document in UTF-8 with "\n" line ends,
// the same bytes on every build, that holds all it shows (its CSS, its SVG
// grids: no script, font, image or outside address). Page 1 holds the title,
// the count of puzzles by band of SE and what made them; then the puzzles, k a page; then,
// from a page of their own, the answers. Every page has its number at its foot.

struct BookOptions {
  Paper paper = default_paper;
  int per_page = 0;     // one of per_page_choices; anything else means the paper's default
  std::string title;    // as given: the book escapes it wherever it stands
  bool answers = true;  // false leaves the pages of answers out
  // The command that makes the book again, every option that shaped it
  // named, the seed of made puzzles too ("nuperika --make 上級 --book --count
  // 24 --seed 7"); empty for none.
  std::string remake_command;
};

// What the entries' origins point to.
struct BookSources {
  // A book of files: their names as the messages show them ("標準入力" for
  // standard input), indexed by BookOrigin::file.
  std::vector<std::string> file_names;
  // A book of made puzzles: the seed their places count under.
  std::optional<std::uint64_t> seed;
};

// Takes the document piece by piece, in order; false stops the writing.
using BookSink = std::function<bool(std::string_view)>;

// Writes the book of `entries`, in their order, numbered from 1. No piece is
// more than a page, so the text of a large book is never whole in memory.
// False as soon as the sink refuses a piece.
bool write_book(const BookOptions& options, const BookSources& sources,
                std::span<const BookEntry> entries, const BookSink& sink);

// The title of a book of files when none is given: the first file's name
// without its folder and extension ("上級" of "puzzles/上級.txt"), or 問題集
// for standard input ("-").
std::string default_book_title(std::string_view first_file);

// Where a puzzle came from, as the small type under it says: "上級.txt 12行目",
// "標準入力 12行目" or "種 7 の12問目".
std::string origin_words(const BookSources& sources, BookOrigin origin);

}  // namespace nuperika
