// Fuzz target: any bytes as Solq.txt, through the reader, the checks of the
// givens and the search, as a whole in-process run; and as a collection,
// through the parser of puzzle lines. Every input must end the run through the
// farewell, with status 0 for a puzzle that is read and 1 for a file the run
// cannot use; a puzzle that is read must be solved correctly, stopped, or
// found to have no answer, and never shown wrong.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>

#include "common/farewell.hpp"
#include "common/unicode_text.hpp"
#include "fake_platform.hpp"
#include "reading/collection_lines.hpp"
#include "reading/puzzle_file.hpp"
#include "reading/puzzle_line.hpp"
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

// The note quotes a field of the file on the console: valid UTF-8, never a
// control character, never more than ten characters and the ellipsis.
void check_note(const nuperika::PuzzleRead& read) {
  if (!read.first_non_number) {
    require(read.other_non_numbers == 0);
    return;
  }
  const nuperika::Utf8DecodeResult shown = nuperika::decode_utf8(read.first_non_number->shown);
  require(!shown.error_offset);
  require(std::none_of(shown.text.begin(), shown.text.end(), nuperika::is_control));
  require(!shown.text.empty() && shown.text.size() <= 11);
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

void check_run(const std::string& solq, bool readable) {
  nuperika::testing::FakePlatform fake;
  fake.console = nuperika::testing::FakeConsole({"fuzz", ""});
  fake.files.files["Solq.txt"] = solq;
  nuperika::Platform platform = fake.platform();
  require(nuperika::run_program(platform) == (readable ? 0 : 1));
  require(fake.pause.waits.size() == 1 && fake.pause.waits[0] == 2);
  const std::string farewell(nuperika::farewell_line);
  require(fake.console.shown.ends_with(farewell));
}

// The same bytes as a collection for --rate: every line is numbered in turn,
// keeps a bounded head, and is a puzzle of digits, nothing, or invalid with a
// place inside the line.
void check_collection(const std::string& bytes) {
  nuperika::testing::FakeFileSystem files;
  files.files["c.txt"] = bytes;
  const std::unique_ptr<nuperika::ByteReader> source = files.open_bytes("c.txt");
  nuperika::CollectionLineReader reader(*source);
  nuperika::CollectionLine line;
  std::size_t number = 0;
  while (reader.next(line)) {
    require(line.number == ++number);
    require(line.head.size() <= nuperika::collection_line_head_bytes);
    require(!line.cut || line.head.size() == nuperika::collection_line_head_bytes);
    require(line.head.find_first_of("\r\n") == std::string::npos);
    const nuperika::PuzzleLine parsed = nuperika::parse_puzzle_line(line);
    if (parsed.kind == nuperika::PuzzleLine::Kind::puzzle) {
      for (const auto& row : parsed.grid) {
        for (const int cell : row) require(cell >= 0 && cell <= 9);
      }
    }
    if (parsed.kind == nuperika::PuzzleLine::Kind::invalid) {
      require(parsed.fault.cells <= 81);
      require(parsed.fault.place <= line.skipped + line.head.size());
    }
  }
  require(number <= bytes.size() + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string solq(reinterpret_cast<const char*>(data), size);
  check_collection(solq);
  const auto parsed = nuperika::parse_puzzle(solq);
  if (const auto* read = std::get_if<nuperika::PuzzleRead>(&parsed)) {
    for (const auto& row : read->grid) {
      for (const int cell : row) require(cell >= 0 && cell <= 9);
    }
    check_note(*read);
    check_search(read->grid);
  }
  check_run(solq, std::holds_alternative<nuperika::PuzzleRead>(parsed));
  return 0;
}
