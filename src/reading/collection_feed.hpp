#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/exit_status.hpp"
#include "common/work_frame.hpp"
#include "reading/collection_inputs.hpp"
#include "reading/collection_lines.hpp"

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
using Unreadable = std::function<void(std::size_t file_index, const std::string& file,
                                      std::size_t line, const std::string& reason)>;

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
      unreadable(index, file, 0, unreadable_collection_reason(shown_name(file)));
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
      unreadable(index, file, lines_read + 1,
                 collection_read_failure_reason(shown_name(file), lines_read));
      status = exit_unreadable_input;
    }
  }
  return status;
}

}  // namespace nuperika
