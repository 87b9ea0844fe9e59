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
#include "reading/collection_lines.hpp"
#include "reading/puzzle_line.hpp"
#include "report/grid_rating.hpp"

namespace nuperika {

namespace {

// Small enough that results come back steadily, large enough that handing
// batches between threads costs nothing beside the search.
constexpr std::size_t lines_per_batch = 32;

// A line with content as the start of a file: a row of a puzzle for the run
// (a CSV row reads as 1 cell, a row of nine cells as 9), or not.
struct OpeningLine {
  bool run_row = false;
  std::size_t messages_end = 0;  // where its message ends among the batch's messages
};

struct Batch {
  std::string file;   // as the command line names it
  std::string shown;  // as messages name it
  bool opens_file = false;
  std::vector<CollectionLine> lines;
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

// A line in the platform's own encoding (Shift_JIS on a Japanese Windows) is
// read as the run reads Solq.txt, so that its cells read alike. A head cut
// short may end inside a character: it is tried once more without its last byte.
void decode_line(CollectionLine& line, const FileSystem& files) {
  const auto non_ascii = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
  if (std::none_of(line.head.begin(), line.head.end(), non_ascii)) return;
  std::optional<std::string> text = files.text_of_line(line.head);
  if (!text && line.cut)
    text = files.text_of_line(std::string_view(line.head).substr(0, line.head.size() - 1));
  if (text) line.head = std::move(*text);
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

// How messages name an input: "-" stands for standard input.
std::string shown_name(const std::string& file) { return file == "-" ? "標準入力" : file; }

std::unique_ptr<ByteReader> open_collection(FileSystem& files, const std::string& file) {
  return file == "-" ? files.open_standard_input() : files.open_bytes(file);
}

// Whether every input can be read twice, once to count its puzzle lines for
// the progress line and once to rate them. A pipe, a FIFO or a device is read
// once only, or its lines would be lost to the count.
bool all_read_twice(FileSystem& files, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (!(name == "-" ? files.standard_input_is_regular_file() : files.is_regular_file(name))) {
      return false;
    }
  }
  return true;
}

// The puzzle lines of the files, for a progress line that says "of how many";
// nothing when an input cannot be read twice.
std::optional<std::size_t> count_puzzle_lines(FileSystem& files,
                                              const std::vector<std::string>& names) {
  if (!all_read_twice(files, names)) return std::nullopt;
  std::size_t total = 0;
  bool standard_input_counted = false;
  for (const std::string& name : names) {
    // Standard input named twice is read once: the second reading finds it ended.
    if (name == "-" && std::exchange(standard_input_counted, true)) continue;
    const std::unique_ptr<ByteReader> bytes = open_collection(files, name);
    if (!bytes) continue;
    CollectionLineReader reader(*bytes, files.local_white_space());
    CollectionLine line;
    while (reader.next(line)) {
      decode_line(line, files);
      if (parse_puzzle_line(line).kind != PuzzleLine::Kind::none) ++total;
    }
    if (name == "-" && !bytes->rewind()) return std::nullopt;
  }
  return total;
}

// The inputs that are standard output itself, each named once: after `>> f`
// the rows written would be read back as puzzles without end, and after `> f`
// the shell has already emptied the file.
std::vector<std::string> inputs_that_are_output(FileSystem& files,
                                                const std::vector<std::string>& names) {
  std::vector<std::string> found;
  for (const std::string& name : names) {
    const bool is_output =
        name == "-" ? files.standard_input_is_standard_output() : files.is_standard_output(name);
    if (is_output && std::find(found.begin(), found.end(), name) == found.end()) {
      found.push_back(name);
    }
  }
  return found;
}

}  // namespace

int rate_collections(Platform& platform, const std::vector<std::string>& inputs, unsigned jobs) {
  // Refused before anything is read or written, the header included.
  const std::vector<std::string> looped = inputs_that_are_output(platform.files, inputs);
  for (const std::string& file : looped) {
    platform.errors.write(message_line(input_is_output_reason(shown_name(file))));
  }
  if (!looped.empty()) return exit_unreadable_input;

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
  // A file that could not be read, or not to its end, gets a row of its own
  // where its rows would have gone on, after every row before it.
  const auto unreadable = [&](const std::string& file, std::size_t line,
                              const std::string& message) {
    frame.drain();
    frame.message(message_line(message));
    frame.output(csv_row(unreadable_record(file, line, message)));
    ++tally.unreadable;
  };

  frame.output(rating_csv_header());
  int status = exit_success;
  Batch batch;
  for (const std::string& file : inputs) {
    if (frame.stopped()) break;
    const std::unique_ptr<ByteReader> bytes = open_collection(platform.files, file);
    if (!bytes) {
      unreadable(file, 0, unreadable_collection_reason(shown_name(file)));
      status = exit_unreadable_input;
      continue;
    }
    CollectionLineReader reader(*bytes, platform.files.local_white_space());
    const auto start_batch = [&] {
      batch.file = file;
      batch.shown = shown_name(file);
      batch.opens_file = false;
      batch.lines.resize(lines_per_batch);
    };
    start_batch();
    batch.opens_file = true;
    std::size_t filled = 0;
    std::size_t lines_read = 0;
    while (!frame.stopped() && reader.next(batch.lines[filled])) {
      lines_read = batch.lines[filled].number;
      if (++filled < lines_per_batch) continue;
      frame.push(batch);
      start_batch();
      filled = 0;
    }
    if (filled > 0) {
      batch.lines.resize(filled);
      frame.push(batch);
      start_batch();
    }
    if (reader.failed() && !frame.stopped()) {
      unreadable(file, lines_read + 1,
                 collection_read_failure_reason(shown_name(file), lines_read));
      status = exit_unreadable_input;
    }
  }
  return frame.end([&] { return status; },
                   [&] { return rate_summary_text(tally, platform.clock.now_seconds() - start); });
}

}  // namespace nuperika
