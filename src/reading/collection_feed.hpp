#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/exit_status.hpp"
#include "common/message_text.hpp"
#include "common/work_frame.hpp"
#include "reading/collection_inputs.hpp"
#include "reading/collection_lines.hpp"
#include "reading/puzzle_line.hpp"

namespace nuperika {

// Small enough that results come back steadily, large enough that handing
// batches between threads costs nothing beside the search.
inline constexpr std::size_t lines_per_batch = 32;

// What a batch of collection lines holds before a worker takes it; the front
// ends add what their workers fill in.
struct LineBatch {
  std::string file;            // as the command line names it
  std::string shown;           // as messages name it
  std::size_t file_index = 0;  // its place among the inputs
  bool opens_file = false;     // its lines are the file's first
  std::vector<CollectionLine> lines;
};

// What becomes of a file that cannot be opened, or not read to its end:
// `line` is where its lines stop (0 when it did not open), `reason` says why.
using Unreadable =
    std::function<void(const std::string& file, std::size_t line, const std::string& reason)>;

// Reads the inputs in order into batches of lines for the frame's workers. A
// file that cannot be read is handed to `unreadable` once every batch before
// it is delivered, so that what is said of it stands in its place. Returns 0
// when every input could be read, else 1.
template <typename Batch>
int feed_collections(FileSystem& files, const std::vector<std::string>& inputs,
                     WorkFrame<Batch>& frame, const Unreadable& unreadable) {
  int status = exit_success;
  Batch batch;
  for (std::size_t index = 0; index < inputs.size(); ++index) {
    if (frame.stopped()) break;
    const std::string& file = inputs[index];
    const std::unique_ptr<ByteReader> bytes = open_collection(files, file);
    if (!bytes) {
      frame.drain();
      unreadable(file, 0, unreadable_collection_reason(shown_name(file)));
      status = exit_unreadable_input;
      continue;
    }
    CollectionLineReader reader(*bytes, files.local_white_space());
    const auto start_batch = [&](bool opens_file) {
      batch.file = file;
      batch.shown = shown_name(file);
      batch.file_index = index;
      batch.opens_file = opens_file;
      batch.lines.resize(lines_per_batch);
    };
    start_batch(true);
    std::size_t filled = 0;
    std::size_t lines_read = 0;
    while (!frame.stopped() && reader.next(batch.lines[filled])) {
      lines_read = batch.lines[filled].number;
      if (++filled < lines_per_batch) continue;
      frame.push(batch);
      start_batch(false);
      filled = 0;
    }
    if (filled > 0) {
      batch.lines.resize(filled);
      frame.push(batch);
    }
    if (reader.failed() && !frame.stopped()) {
      frame.drain();
      unreadable(file, lines_read + 1,
                 collection_read_failure_reason(shown_name(file), lines_read));
      status = exit_unreadable_input;
    }
  }
  return status;
}

// Each line of the batch with content, in order, decoded and read as a puzzle
// line: `each(line_number, parsed)`, for a puzzle or an invalid line.
template <typename Each>
void for_each_puzzle_line(LineBatch& batch, const FileSystem& files, Each each) {
  for (CollectionLine& line : batch.lines) {
    decode_line(line, files);
    const PuzzleLine parsed = parse_puzzle_line(line);
    if (parsed.kind != PuzzleLine::Kind::none) each(line.number, parsed);
  }
}

// What a front end that reads collections (the rater, the book) does of its
// own; the rest, around it, is the same for both.
template <typename Batch>
struct CollectionSteps {
  using Frame = WorkFrame<Batch>;
  // A batch's lines, on a worker thread.
  std::function<void(Batch&, const FileSystem&)> work;
  // Each batch done, in input order, on the feeding thread.
  typename Frame::Deliver deliver;
  // Before the first line is read, when given: what output opens with.
  std::function<void(Frame&)> start;
  // A file that cannot be opened (line 0), or not read to its end, once
  // standard error has said why.
  std::function<void(Frame&, const std::string& file, std::size_t line, const std::string& reason)>
      unreadable;
  // Once every input is fed, when given: what is written after the last
  // batch, and the status, from the feed's.
  std::function<int(Frame&, int status)> finish;
  // The summary, after `seconds` of work.
  std::function<std::string(double seconds)> summary;
};

// Works through the inputs ("-" is standard input) on `jobs` worker threads
// (0: one per processor). Inputs that are standard output itself are refused
// before anything is read or written; the puzzle lines are counted first for
// the progress line only while a person watches standard error. Returns 0 when
// every input could be read, else 1, or what `finish` makes of it.
template <typename Batch>
int work_through_collections(Platform& platform, const std::vector<std::string>& inputs,
                             unsigned jobs, const CollectionSteps<Batch>& steps) {
  if (!refuse_inputs_that_are_output(platform, inputs)) return exit_unreadable_input;

  const double start = platform.clock.now_seconds();
  const std::optional<std::size_t> total =
      platform.errors.is_terminal() ? count_puzzle_lines(platform.files, inputs) : std::nullopt;
  const FileSystem& files = platform.files;
  WorkFrame<Batch> frame(
      platform, {workers_for(jobs, platform), total},
      [&files, &steps](Batch& batch) { steps.work(batch, files); }, steps.deliver);
  if (steps.start) steps.start(frame);
  int status =
      feed_collections(platform.files, inputs, frame,
                       [&](const std::string& file, std::size_t line, const std::string& reason) {
                         frame.message(message_line(reason));
                         steps.unreadable(frame, file, line, reason);
                       });
  if (steps.finish) status = steps.finish(frame, status);
  return frame.end([&] { return status; },
                   [&] { return steps.summary(platform.clock.now_seconds() - start); });
}

}  // namespace nuperika
