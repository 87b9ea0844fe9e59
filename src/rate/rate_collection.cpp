#include "rate/rate_collection.hpp"

#include <optional>
#include <string>
#include <vector>

#include "common/work_frame.hpp"
#include "rate/rate_screens.hpp"
#include "rate/rating_csv.hpp"
#include "rating/grid_rating.hpp"
#include "reading/collection_feed.hpp"
#include "reading/collection_inputs.hpp"
#include "reading/puzzle_line.hpp"

namespace nuperika {

namespace {

// A line with content as the start of a file: a row of a puzzle for the run
// (a CSV row reads as 1 cell, a row of nine cells as 9), or not.
struct OpeningLine {
  bool run_row = false;
  std::size_t messages_end = 0;  // where its message ends among the batch's messages
};

struct Batch : LineBatch {
  // Filled by a worker:
  std::string csv;
  std::string messages;
  RateTally tally;
  std::vector<OpeningLine> opening;  // its first two lines with content
};

bool is_run_row(const PuzzleLineFault& fault) {
  return fault.kind == PuzzleLineFault::Kind::too_few_cells &&
         (fault.cells == 1 || fault.cells == grid_size);
}

void rate_batch(Batch& batch, const FileSystem& files, bool logic) {
  batch.csv.clear();
  batch.messages.clear();
  batch.tally = {};
  batch.opening.clear();
  const auto note_opening = [&batch](bool run_row) {
    if (batch.opening.size() < 2) batch.opening.push_back({run_row, batch.messages.size()});
  };
  for_each_puzzle_line(batch, files, [&](std::size_t number, const PuzzleLine& parsed) {
    if (parsed.kind == PuzzleLine::Kind::invalid) {
      batch.csv += csv_row(invalid_record(batch.file, number, parsed.fault), logic);
      batch.messages += invalid_line_message(batch.shown, number, parsed.fault);
      ++batch.tally.invalid;
      note_opening(is_run_row(parsed.fault));
      return;
    }
    const GridRating rating = rate_grid(parsed.grid);
    CsvRecord record = rated_record(batch.file, number, parsed.grid, rating);
    if (logic && has_one_answer(rating)) {
      const LogicSolve solve = rate_by_logic(parsed.grid);
      add_logic_rating(record, solve);
      batch.tally.add(solve);
    }
    batch.csv += csv_row(record, logic);
    batch.tally.add(rating);
    note_opening(false);
  });
}

// Whether a file's first two lines with content are both rows of a puzzle for
// the run, and so where the hint that says so goes: right after the first
// one's message. The two may come in different batches, so this is decided
// where the batches are written, in order.
class RunPuzzleHint {
 public:
  // Where among the batch's messages the hint goes, if in this batch.
  std::optional<std::size_t> place_in(const Batch& batch) {
    if (batch.opens_file) seen_ = 0;
    std::optional<std::size_t> place;
    // A first line of an earlier batch had its message at the end of that batch.
    std::size_t first_end = 0;
    for (const OpeningLine& line : batch.opening) {
      if (seen_ == 2) break;
      if (seen_ == 0) {
        first_is_run_row_ = line.run_row;
        first_end = line.messages_end;
      } else if (first_is_run_row_ && line.run_row) {
        place = first_end;
      }
      ++seen_;
    }
    return place;
  }

 private:
  std::size_t seen_ = 0;
  bool first_is_run_row_ = false;
};

}  // namespace

int rate_collections(Platform& platform, const std::vector<std::string>& inputs, unsigned jobs,
                     bool logic) {
  RateTally tally;
  RunPuzzleHint run_puzzle_hint;
  CollectionSteps<Batch> steps;
  steps.work = [logic](Batch& batch, const FileSystem& files) { rate_batch(batch, files, logic); };
  steps.deliver = [&](Batch& batch, WorkFrame<Batch>& work) {
    if (const std::optional<std::size_t> place = run_puzzle_hint.place_in(batch)) {
      batch.messages.insert(*place, run_puzzle_hint_message(batch.file, batch.shown));
    }
    work.message(batch.messages);
    work.output(batch.csv);
    tally.add(batch.tally);
    work.progress(tally.rows());
  };
  steps.start = [logic](WorkFrame<Batch>& work) { work.output(rating_csv_header(logic)); };
  // A file that could not be read, or not to its end, gets a row of its own
  // where its rows would have gone on.
  steps.unreadable = [&](WorkFrame<Batch>& work, const std::string& file, std::size_t line,
                         const std::string& reason) {
    work.output(csv_row(unreadable_record(file, line, reason), logic));
    ++tally.unreadable;
  };
  steps.summary = [&](double seconds) { return rate_summary_text(tally, seconds, logic); };
  return work_through_collections(platform, inputs, jobs, steps);
}

}  // namespace nuperika
