#include "make/make_puzzles.hpp"

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "common/exit_status.hpp"
#include "common/message_text.hpp"
#include "common/ordered_pipeline.hpp"
#include "common/progress_line.hpp"
#include "make/make_screens.hpp"

namespace nuperika {

namespace {

// A puzzle takes about a millisecond: batches of a few keep the threads busy
// and the output steady, and a short run still shares its puzzles out.
constexpr std::size_t most_puzzles_per_batch = 8;
constexpr std::size_t batches_per_worker = 4;

struct Batch {
  std::uint64_t first = 0;  // the index of its first puzzle
  std::size_t count = 0;
  // Filled by a worker:
  std::string lines;
  MakeTally tally;
  bool gave_up = false;  // the puzzle after the last one made could not be made
};

}  // namespace

int make_puzzles(Platform& platform, const MakeOptions& options) {
  const double start = platform.clock.now_seconds();
  if (options.seed_chosen) platform.errors.write(chosen_seed_message(options.seed));
  std::optional<ProgressLine> progress;
  if (platform.errors.is_terminal())
    progress.emplace(platform.errors, platform.clock, options.count);

  const MakeRequest request{options.target, options.seed, options.symmetric};
  // Set once a puzzle has failed: the batches after it are no longer wanted.
  std::atomic<bool> stopped = false;
  // Every grid drawn so far, finished puzzles or not, for the progress line.
  std::atomic<std::size_t> tried = 0;
  const auto make_batch = [&](Batch& batch) {
    batch.lines.clear();
    batch.tally = {};
    batch.gave_up = false;
    for (std::size_t k = 0; k < batch.count; ++k) {
      const MadePuzzle made =
          make_puzzle(request, batch.first + k, options.tries_per_puzzle, &stopped, &tried);
      batch.tally.tries += made.tries;
      if (!made.puzzle) {
        batch.gave_up = true;
        return;
      }
      batch.lines += compact_text(*made.puzzle);
      batch.lines += '\n';
      ++batch.tally.made;
    }
  };

  MakeTally tally;
  std::optional<std::uint64_t> failed;  // the index of the puzzle that could not be made
  // Once the output cannot be written, nothing more is made: the puzzles would be lost.
  bool output_failed = false;
  const auto show_progress = [&] {
    if (progress) progress->update(tally.made, tried.load(std::memory_order_relaxed));
  };
  const auto deliver = [&](Batch& batch) {
    if (failed || output_failed) return;  // abandoned after an earlier stop
    if (progress && !batch.lines.empty()) progress->make_way_for_output();
    if (!batch.lines.empty() && !platform.console.write(batch.lines)) {
      output_failed = true;
      stopped = true;
      return;
    }
    tally.made += batch.tally.made;
    tally.tries += batch.tally.tries;
    if (batch.gave_up) {
      failed = batch.first + batch.tally.made;
      stopped = true;
    }
    show_progress();
  };

  const unsigned workers = std::max(options.jobs, 1u);
  const std::size_t per_batch = std::clamp<std::size_t>(
      options.count / (std::size_t{workers} * batches_per_worker * 2), 1, most_puzzles_per_batch);
  {
    // A puzzle of a narrow band may take minutes: while none is done, the
    // progress line still shows the grids tried and the time.
    OrderedPipeline<Batch> pipeline(
        workers, batches_per_worker * workers, make_batch,
        progress ? std::function<void()>(show_progress) : std::function<void()>());
    Batch batch;
    for (std::uint64_t first = 0; first < options.count && !failed && !output_failed;
         first += per_batch) {
      batch.first = first;
      batch.count = std::min<std::size_t>(per_batch, options.count - first);
      pipeline.push(batch, deliver);
    }
    pipeline.drain(deliver);
  }
  if (progress) progress->wipe();
  if (output_failed) {
    platform.errors.write(message_line(output_failure_reason()));
    return exit_unreadable_input;
  }
  if (failed) {
    platform.errors.write(
        target_not_found_message(*failed, options.tries_per_puzzle, options.target));
  }
  platform.errors.write(make_summary_text(tally, options.target, options.symmetric,
                                          platform.clock.now_seconds() - start, options.seed));
  return failed ? exit_unreadable_input : exit_success;
}

}  // namespace nuperika
