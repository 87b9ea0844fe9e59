// Writes a book of the puzzles of a collection to standard output through the
// book's renderer, each puzzle rated on the spot, so that a browser can print
// it: the pages the browser checks look at.
//   nuperika_book_sample [--paper P] [--per-page N] [--no-answers] [--title T]
//                        [--seed S] FILE
// --seed numbers the puzzles as made under S instead of as lines of FILE.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "book/book_document.hpp"
#include "common/file_path.hpp"
#include "puzzles.hpp"
#include "report/grid_rating.hpp"

namespace {

int usage() {
  std::cerr << "usage: nuperika_book_sample [--paper P] [--per-page N] [--no-answers] "
               "[--title T] [--seed S] FILE\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace nuperika;
  BookOptions options;
  BookSources sources;
  std::string file;
  bool titled = false;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const bool has_value = i + 1 < args.size();
    if (arg == "--paper" && has_value) {
      const std::optional<Paper> paper = parse_paper(args[++i]);
      if (!paper) return usage();
      options.paper = *paper;
    } else if (arg == "--per-page" && has_value) {
      options.per_page = std::stoi(std::string(args[++i]));
      if (!is_per_page_choice(options.per_page)) return usage();
    } else if (arg == "--no-answers") {
      options.answers = false;
    } else if (arg == "--title" && has_value) {
      options.title = args[++i];
      titled = true;
    } else if (arg == "--seed" && has_value) {
      sources.seed = std::stoull(std::string(args[++i]));
    } else if (file.empty() && !arg.starts_with("--")) {
      file = arg;
    } else {
      return usage();
    }
  }
  if (file.empty()) return usage();
  std::ifstream in(file);
  if (!in) {
    std::cerr << "nuperika_book_sample: cannot read " << file << "\n";
    return 1;
  }
  if (!titled) options.title = default_book_title(file);
  if (sources.seed) {
    options.maker_command = "nuperika --make 上級 --seed " + std::to_string(*sources.seed);
  } else {
    sources.file_names.push_back(file_name_of(file));
  }

  std::vector<BookEntry> entries;
  std::string line;
  for (std::uint64_t number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line.front() == '#') continue;
    const Grid puzzle = testing::grid_from(std::string_view(line).substr(0, 81));
    const BookOrigin origin = sources.seed ? made_origin(entries.size()) : file_origin(0, number);
    const std::optional<BookEntry> entry = book_entry(puzzle, rate_grid(puzzle), origin);
    if (!entry) {
      std::cerr << "nuperika_book_sample: line " << number << " has not one answer\n";
      return 1;
    }
    entries.push_back(*entry);
  }
  const bool written = write_book(options, sources, entries, [](std::string_view piece) {
    return std::fwrite(piece.data(), 1, piece.size(), stdout) == piece.size();
  });
  return written && std::fflush(stdout) == 0 ? 0 : 1;
}
