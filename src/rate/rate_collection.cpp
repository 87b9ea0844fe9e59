#include "rate/rate_collection.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "common/exit_status.hpp"
#include "common/message_text.hpp"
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

void rate_batch(Batch& batch, const FileSystem& files) {
  batch.csv.clear();
  batch.messages.clear();
  batch.tally = {};
  batch.opening.clear();
  for (CollectionLine& line : batch.lines) {
    decode_line(line, files);
    const PuzzleLine parsed = parse_puzzle_line(line);
    const auto note_opening = [&](bool run_row) {
      if (batch.opening.size() < 2) batch.opening.push_back({run_row, batch.messages.size()});
    };
    switch (parsed.kind) {
      case PuzzleLine::Kind::none:
        break;
      case PuzzleLine::Kind::invalid:
        batch.csv += csv_row(invalid_record(batch.file, line.number, parsed.fault));
        batch.messages += invalid_line_message(batch.shown, line.number, parsed.fault);
        ++batch.tally.invalid;
        note_opening(is_run_row(parsed.fault));
        break;
      case PuzzleLine::Kind::puzzle: {
        const GridRating rating = rate_grid(parsed.grid);
        batch.csv += csv_row(rated_record(batch.file, line.number, parsed.grid, rating));
        batch.tally.add(rating);
        note_opening(false);
        break;
      }
    }
  }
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

int rate_collections(Platform& platform, const std::vector<std::string>& inputs, unsigned jobs) {
  // Refused before anything is read or written, the header included.
  if (!refuse_inputs_that_are_output(platform, inputs)) return exit_unreadable_input;

  const double start = platform.clock.now_seconds();
  const std::optional<std::size_t> total =
      platform.errors.is_terminal() ? count_puzzle_lines(platform.files, inputs) : std::nullopt;
  RateTally tally;
  RunPuzzleHint run_puzzle_hint;
  const FileSystem& files = platform.files;
  WorkFrame<Batch> frame(
      platform, {workers_for(jobs, platform), total},
      [&files](Batch& batch) { rate_batch(batch, files); },
      [&](Batch& batch, WorkFrame<Batch>& work) {
        if (const std::optional<std::size_t> place = run_puzzle_hint.place_in(batch)) {
          batch.messages.insert(*place, run_puzzle_hint_message(batch.file, batch.shown));
        }
        work.message(batch.messages);
        work.output(batch.csv);
        tally.add(batch.tally);
        work.progress(tally.rows());
      });
  frame.output(rating_csv_header());
  // A file that could not be read, or not to its end, gets a row of its own
  // where its rows would have gone on.
  const int status = feed_collections(
      platform.files, inputs, frame,
      [&](std::size_t, const std::string& file, std::size_t line, const std::string& reason) {
        frame.message(message_line(reason));
        frame.output(csv_row(unreadable_record(file, line, reason)));
        ++tally.unreadable;
      });
  return frame.end([&] { return status; },
                   [&] { return rate_summary_text(tally, platform.clock.now_seconds() - start); });
}

}  // namespace nuperika
