#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "logic/solve/logic_solver.hpp"
#include "logic/solve/se_band.hpp"
#include "rating/grid_rating.hpp"
#include "reading/collection_inputs.hpp"
#include "reading/puzzle_line.hpp"

namespace nuperika {

// What the summary counts, row by row.
struct RateTally {
  std::array<std::size_t, 4> verdicts{};  // by Verdict
  std::array<std::size_t, 4> levels{};    // by Level, of the solved
  std::size_t beyond_limit = 0;           // of the limit, those with one answer: 難問
  std::size_t invalid = 0;
  std::size_t unreadable = 0;  // files, or their rest, that could not be read
  std::size_t several_answers = 0;
  // With --logic, the puzzles of one answer by their band of SE (SeBand).
  std::array<std::size_t, all_se_bands.size()> se_bands{};
  // The puzzle lines rated or refused; unreadable files are not among them.
  std::size_t rows() const;
  void add(const GridRating& rating);
  void add(const RateTally& other);
  void add(const LogicSolve& solve);
};

// Everything the rater writes on standard error, each text with its line end,
// "nuperika: " before each message.
std::string invalid_line_message(std::string_view file, std::size_t line,
                                 const PuzzleLineFault& fault);

// After the first message of a file whose lines look like the rows of one
// puzzle: the run reads such a file. `file` as the command line names it
// ("-" for standard input, which the run does not read), `shown` as messages do.
std::string run_puzzle_hint_message(std::string_view file, std::string_view shown);

// The table at the end: the count per result and per level, 難問 under limit
// when there is a limit row, the puzzles with two or more answers, with
// `logic` the count in each band of SE, the time and the rate.
std::string rate_summary_text(const RateTally& tally, double seconds, bool logic = false);

}  // namespace nuperika
