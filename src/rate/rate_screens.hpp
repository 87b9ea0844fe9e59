#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "logic/solve/logic_solver.hpp"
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
  // With --logic, the puzzles of one answer by their band of SE (se_band).
  std::array<std::size_t, 6> se_bands{};
  // The puzzle lines rated or refused; unreadable files are not among them.
  std::size_t rows() const;
  void add(const GridRating& rating);
  void add(const RateTally& other);
  void add(const LogicSolve& solve);
};

// The band of the summary that a solve's ER falls in: 2.5 and below, 2.6 to
// 3.9, 4.0 to 5.9, 6.0 to 7.4, 7.5 and above, and last, unknown for a puzzle
// the techniques cannot finish.
std::size_t se_band(const LogicSolve& solve);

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
