// Measures the search per backtrack on a file of puzzles.
//
//   nuperika-bench FILE [REPEATS] [--reference | --answers | --logic | --steps]
//
// FILE holds one puzzle a line (81 characters of digits and '.'). Each puzzle is
// searched REPEATS times (5 unless given) and printed as
//   <solved|failed|limit> <backtracks> <ns per backtrack, best of the repeats>
// then the line "total <backtracks> <ns per backtrack over the file> <seconds>"
// (the search's time over the file, the best of the repeats of each puzzle) and a last
// line "answers worst <microseconds> us <puzzle>": the longest that
// count_answers with the program's bound of 2, handing back its first answer
// as the rating does, took on a puzzle of the file or on
// the sparse puzzle of the tests, best of the repeats, and that puzzle.
// --reference measures the plain search that the tests check the fast one by;
// the answer count is always the program's. --answers measures the answer count
// alone and prints only its last line, for collections where searching each
// puzzle again and again would take too long.
// A puzzle solved without backtracks counts as one backtrack, so that its time
// still shows.
// --logic times solving by technique instead (solve_by_logic, every step from
// the givens to the answer or the stop), over every line of FILE that starts
// with 81 cells, the rest of the line ignored, and prints one line:
//   logic <puzzles> puzzles <us a puzzle> us a puzzle, <solved> solved <us a solved puzzle> us,
//   slowest <us> us <puzzle>
// each puzzle's time the best of the repeats; the slowest is the puzzle whose best is longest.
// --steps prints, for the same lines, the puzzle after "# ", every step of the
// solve by technique as --explain shows it (its line and its branches) and the
// rating line: two builds that solve alike print the same bytes, so a change
// meant to make the solver faster, not different, is checked by comparing them.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <string>
#include <variant>

#include "logic/solve/logic_solver.hpp"
#include "logic/solve/rating_text.hpp"
#include "logic/text/step_text.hpp"
#include "puzzles.hpp"
#include "rating/grid_rating.hpp"
#include "reading/puzzle_file.hpp"
#include "reference_search.hpp"
#include "solver/answer_counter.hpp"
#include "solver/search.hpp"

namespace {

using nuperika::Grid;
using nuperika::SearchStatus;

// The answer count's time on the puzzle in ns, best of the repeats.
double answers_ns(const Grid& puzzle, int repeats) {
  double best = std::numeric_limits<double>::infinity();
  for (int r = 0; r < repeats; ++r) {
    const auto started = std::chrono::steady_clock::now();
    Grid first{};
    static_cast<void>(nuperika::count_answers(puzzle, nuperika::answers_bound, &first));
    const std::chrono::duration<double, std::nano> took =
        std::chrono::steady_clock::now() - started;
    best = std::min(best, took.count());
  }
  return best;
}

int usage() {
  std::cerr
      << "usage: nuperika-bench FILE [REPEATS] [--reference | --answers | --logic | --steps]\n";
  return 2;
}

bool starts_with_cells(const std::string& line) {
  if (line.size() < 81) return false;
  for (std::size_t i = 0; i < 81; ++i) {
    if (line[i] != '.' && (line[i] < '0' || line[i] > '9')) return false;
  }
  return true;
}

// Calls visit(grid) for the puzzle of each line that starts with 81 cells.
template <typename Visit>
void for_each_puzzle_line(std::istream& in, Visit&& visit) {
  std::string line;
  while (std::getline(in, line)) {
    if (!starts_with_cells(line)) continue;
    const auto parsed = nuperika::parse_puzzle(line.substr(0, 81));
    if (const auto* read = std::get_if<nuperika::PuzzleRead>(&parsed)) visit(read->grid);
  }
}

// The --logic mode: solving by technique over the file's puzzles.
int time_logic(std::istream& in, int repeats) {
  int puzzles = 0;
  int solved = 0;
  double total_ns = 0;
  double solved_ns = 0;
  double slowest_ns = 0;
  std::string slowest;
  for_each_puzzle_line(in, [&](const Grid& grid) {
    double best_ns = std::numeric_limits<double>::infinity();
    bool is_solved = false;
    for (int r = 0; r < repeats; ++r) {
      const auto started = std::chrono::steady_clock::now();
      const auto solve = nuperika::solve_by_logic(grid);
      const std::chrono::duration<double, std::nano> took =
          std::chrono::steady_clock::now() - started;
      best_ns = std::min(best_ns, took.count());
      is_solved = solve.solved;
    }
    ++puzzles;
    total_ns += best_ns;
    if (best_ns > slowest_ns) {
      slowest_ns = best_ns;
      slowest = nuperika::compact_text(grid);
    }
    if (is_solved) {
      ++solved;
      solved_ns += best_ns;
    }
  });
  std::printf("logic %d puzzles %.1f us a puzzle, %d solved %.1f us, slowest %.1f us %s\n", puzzles,
              total_ns / 1000 / std::max(puzzles, 1), solved,
              solved_ns / 1000 / std::max(solved, 1), slowest_ns / 1000, slowest.c_str());
  return 0;
}

// The --steps mode: every step of each solve, as text.
int print_steps(std::istream& in) {
  for_each_puzzle_line(in, [](const Grid& grid) {
    const auto solve = nuperika::solve_by_logic(grid);
    std::cout << "# " << nuperika::compact_text(grid) << '\n';
    int number = 0;
    for (const auto& step : solve.steps) {
      std::cout << nuperika::step_line(++number, step) << '\n';
      for (const auto& branch : nuperika::step_branch_lines(step)) std::cout << branch << '\n';
    }
    std::cout << nuperika::rating_line(solve) << '\n';
  });
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string file;
  int repeats = 5;
  bool reference = false;
  bool answers_only = false;
  bool logic = false;
  bool steps = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--logic") {
      logic = true;
    } else if (arg == "--steps") {
      steps = true;
    } else if (arg == "--reference") {
      reference = true;
    } else if (arg == "--answers") {
      answers_only = true;
    } else if (file.empty()) {
      file = arg;
    } else {
      try {
        repeats = std::stoi(arg);
      } catch (const std::exception&) {
        return usage();
      }
      if (repeats < 1) return usage();
    }
  }
  int modes = 0;
  for (const bool mode : {reference, answers_only, logic, steps}) modes += mode ? 1 : 0;
  if (file.empty() || modes > 1) return usage();
  std::ifstream in(file);
  if (!in) {
    std::cerr << "nuperika-bench: cannot open " << file << "\n";
    return 1;
  }
  if (logic) return time_logic(in, repeats);
  if (steps) return print_steps(in);

  const auto search = reference ? nuperika::testing::reference_solve : nuperika::solve_sudoku;
  std::int64_t total_backtracks = 0;
  double total_ns = 0;
  const Grid sparse = nuperika::testing::grid_from(nuperika::testing::sparse_puzzle);
  double answers_worst_ns = answers_ns(sparse, repeats);
  Grid answers_worst = sparse;
  std::string line;
  int line_number = 0;
  while (std::getline(in, line)) {
    ++line_number;
    if (line.empty()) continue;
    const auto parsed = nuperika::parse_puzzle(line);
    const auto* read = std::get_if<nuperika::PuzzleRead>(&parsed);
    if (read == nullptr || line.size() != 81) {
      std::cerr << "nuperika-bench: line " << line_number << " is no puzzle of 81 characters\n";
      return 1;
    }
    if (!answers_only) {
      SearchStatus status = SearchStatus::solved;
      std::int64_t backtracks = 0;
      double best_ns = std::numeric_limits<double>::infinity();
      for (int r = 0; r < repeats; ++r) {
        Grid grid = read->grid;
        backtracks = 0;
        const auto started = std::chrono::steady_clock::now();
        status = search(grid, backtracks);
        const std::chrono::duration<double, std::nano> took =
            std::chrono::steady_clock::now() - started;
        best_ns = std::min(best_ns, took.count());
      }
      const auto per = static_cast<double>(std::max<std::int64_t>(backtracks, 1));
      std::printf("%s %lld %.1f\n", std::string(nuperika::search_status_name(status)).c_str(),
                  static_cast<long long>(backtracks), best_ns / per);
      total_backtracks += backtracks;
      total_ns += best_ns;
    }

    const double answers = answers_ns(read->grid, repeats);
    if (answers > answers_worst_ns) {
      answers_worst_ns = answers;
      answers_worst = read->grid;
    }
  }
  if (!answers_only) {
    const auto per = static_cast<double>(std::max<std::int64_t>(total_backtracks, 1));
    std::printf("total %lld %.1f %.6f\n", static_cast<long long>(total_backtracks), total_ns / per,
                total_ns / 1e9);
  }
  std::printf("answers worst %.1f us %s\n", answers_worst_ns / 1000,
              nuperika::compact_text(answers_worst).c_str());
  return 0;
}
