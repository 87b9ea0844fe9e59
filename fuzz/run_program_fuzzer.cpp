// Fuzz target: any bytes as Solq.txt, through the reader, the checks of the
// givens and the search, as a whole in-process run. Every input must end the
// run through the farewell with status 0; a puzzle that is read must be solved
// correctly, stopped, or found to have no answer, and never shown wrong.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "fake_platform.hpp"
#include "run/puzzle_file.hpp"
#include "run/run_program.hpp"
#include "solver/given_conflicts.hpp"
#include "solver/search.hpp"

namespace {

using nuperika::Grid;

// Aborts, so that the fuzzer reports the input, unless the condition holds.
void require(bool condition) {
  if (!condition) std::abort();
}

// A solved grid keeps every given and breaks the rule nowhere.
void check_answer(const Grid& puzzle, const Grid& answer) {
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      require(puzzle[y][x] == 0 || puzzle[y][x] == answer[y][x]);
      require(answer[y][x] >= 1 && answer[y][x] <= 9);
    }
  }
  require(!nuperika::find_given_conflict(answer).has_value());
}

void check_search(const Grid& puzzle) {
  if (nuperika::find_given_conflict(puzzle)) return;  // the run stops before the search
  Grid grid = puzzle;
  std::int64_t backtracks = 0;
  const nuperika::SearchStatus status = nuperika::solve_sudoku(grid, backtracks);
  require(backtracks >= 0 && backtracks <= nuperika::backtrack_limit + 81);
  if (status == nuperika::SearchStatus::solved) check_answer(puzzle, grid);
  if (status == nuperika::SearchStatus::no_solution) require(grid == puzzle);
}

void check_run(const std::string& solq) {
  nuperika::testing::FakePlatform fake;
  fake.console = nuperika::testing::FakeConsole({"fuzz", ""});
  fake.files.files["Solq.txt"] = solq;
  nuperika::Platform platform = fake.platform();
  require(nuperika::run_program(platform) == 0);
  require(fake.pause.waits.size() == 1 && fake.pause.waits[0] == 2);
  const std::string farewell = "\n                       終了します・・・\n";
  require(fake.console.shown.ends_with(farewell));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string solq(reinterpret_cast<const char*>(data), size);
  const auto parsed = nuperika::parse_puzzle(solq);
  if (const Grid* puzzle = std::get_if<Grid>(&parsed)) {
    for (const auto& row : *puzzle) {
      for (const int cell : row) require(cell >= 0 && cell <= 9);
    }
    check_search(*puzzle);
  }
  check_run(solq);
  return 0;
}
