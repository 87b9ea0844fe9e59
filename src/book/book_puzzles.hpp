#pragma once

#include <optional>
#include <string>
#include <vector>

#include "book/paper.hpp"
#include "common/platform.hpp"
#include "make/puzzle_maker.hpp"

namespace nuperika {

// How a book is asked for on the command line.
struct BookRequest {
  Paper paper = default_paper;
  int per_page = 0;                  // one of per_page_choices; 0 for the paper's default
  std::optional<std::string> title;  // nothing: the first file's name, or the level's word
  bool answers = true;               // false: no pages of answers
  bool logic = false;                // --logic given: every book rates by technique, so only named
  bool sort = false;                 // easiest first
  std::string command;               // what makes the same book again, for page 1
  friend bool operator==(const BookRequest&, const BookRequest&) = default;
};

// The book of the puzzles of collections, read as the rater reads them ("-"
// for standard input) and rated on `jobs` worker threads (0: one per
// processor): one HTML document on the console's output, written once every
// line is read. A puzzle of exactly one answer goes in; every other line is
// named on standard error and left out. Messages, progress and the summary on
// standard error. Returns 0; 1 when a file could not be read (the book of the
// rest is still written), when no line could go in (then nothing is written),
// or when the output could not be written.
int book_collections(Platform& platform, const BookRequest& request,
                     const std::vector<std::string>& inputs, unsigned jobs);

// The book of the puzzles the maker makes for `make`, the same puzzles as its
// lines: page 1 names the command that makes them again.
int book_made_puzzles(Platform& platform, const BookRequest& request, const MakeRequest& make,
                      unsigned jobs);

}  // namespace nuperika
