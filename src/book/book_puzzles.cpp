#include "book/book_puzzles.hpp"

#include <algorithm>
#include <string_view>

#include "book/book_document.hpp"
#include "book/book_entry.hpp"
#include "book/book_screens.hpp"
#include "common/exit_status.hpp"
#include "common/unicode_text.hpp"
#include "common/work_frame.hpp"
#include "make/make_puzzles.hpp"
#include "make/make_screens.hpp"
#include "rating/grid_rating.hpp"
#include "reading/collection_feed.hpp"
#include "reading/collection_inputs.hpp"
#include "reading/puzzle_line.hpp"
#include "report/stop_text.hpp"

namespace nuperika {

namespace {

struct Batch : LineBatch {
  // Filled by a worker:
  std::vector<BookEntry> entries;
  std::string messages;
  BookTally tally;
};

void book_batch(Batch& batch, const FileSystem& files) {
  batch.entries.clear();
  batch.messages.clear();
  batch.tally = {};
  for_each_puzzle_line(batch, files, [&](std::size_t number, const PuzzleLine& parsed) {
    if (parsed.kind == PuzzleLine::Kind::invalid) {
      batch.messages += left_out_message(batch.shown, number, invalid_line_reason(parsed.fault));
      ++batch.tally.invalid;
      return;
    }
    const GridRating rating = rate_grid(parsed.grid);
    if (std::optional<BookEntry> entry =
            book_entry(parsed.grid, rating, file_origin(batch.file_index, number))) {
      ++batch.tally.in_book[static_cast<std::size_t>(entry->grade())];
      batch.entries.push_back(*entry);
      return;
    }
    batch.messages += left_out_message(batch.shown, number, not_one_answer_text(rating));
    ++batch.tally.left_out[static_cast<std::size_t>(rating.verdict)];
  });
}

// A title of nothing to see, empty or white space alone.
bool is_blank(std::string_view title) {
  const Utf8DecodeResult decoded = decode_utf8(title);
  return !decoded.error_offset && std::all_of(decoded.text.begin(), decoded.text.end(),
                                              [](char32_t c) { return is_white_space(c); });
}

BookOptions options_of(const BookRequest& request, const std::string& default_title) {
  BookOptions options;
  options.paper = request.paper;
  options.per_page = request.per_page;
  // A blank --title would leave page 1 without one: the default stands for it.
  options.title = request.title && !is_blank(*request.title) ? *request.title : default_title;
  options.answers = request.answers;
  return options;
}

// Keeps the made puzzles for the book, which is written once the last is in.
class BookWriter : public MadeWriter {
 public:
  BookWriter(BookOptions options, BookSources sources)
      : options_(std::move(options)), sources_(std::move(sources)) {}

  void take(std::uint64_t first, std::span<const MadePuzzle> made,
            const MadeOutput& /*output*/) override {
    for (std::size_t k = 0; k < made.size(); ++k) {
      // A made puzzle has one answer and holds its target: it always goes in.
      if (std::optional<BookEntry> entry =
              book_entry(*made[k].puzzle, made[k].rating, made_origin(first + k))) {
        entries_.push_back(*entry);
      }
    }
  }
  void finish(const MadeOutput& output) override {
    if (!entries_.empty()) write_book(options_, sources_, entries_, output.bytes);
  }

 private:
  BookOptions options_;
  BookSources sources_;
  std::vector<BookEntry> entries_;
};

}  // namespace

int book_collections(Platform& platform, const BookRequest& request,
                     const std::vector<std::string>& inputs, unsigned jobs) {
  BookTally tally;
  std::vector<BookEntry> entries;
  CollectionSteps<Batch> steps;
  steps.work = book_batch;
  steps.deliver = [&](Batch& batch, WorkFrame<Batch>& work) {
    work.message(batch.messages);
    entries.insert(entries.end(), batch.entries.begin(), batch.entries.end());
    tally.add(batch.tally);
    work.progress(tally.lines());
  };
  steps.unreadable = [&](WorkFrame<Batch>&, const std::string&, std::size_t, const std::string&) {
    ++tally.unreadable;
  };
  steps.finish = [&](WorkFrame<Batch>& work, int status) {
    work.drain();
    if (entries.empty()) {
      work.message(empty_book_message());
      return exit_unreadable_input;
    }
    BookSources sources;
    for (const std::string& input : inputs) sources.file_names.push_back(shown_name(input));
    write_book(options_of(request, default_book_title(inputs.front())), sources, entries,
               [&work](std::string_view bytes) { return work.output_bytes(bytes); });
    return status;
  };
  steps.summary = [&](double seconds) { return book_summary_text(tally, seconds); };
  return work_through_collections(platform, inputs, jobs, steps);
}

int book_made_puzzles(Platform& platform, const BookRequest& request, const MakeRequest& make,
                      unsigned jobs) {
  BookSources sources;
  sources.seed = make.seed;
  BookOptions options = options_of(request, make.target.name);
  options.maker_command = make_command_text(make);
  BookWriter writer(std::move(options), std::move(sources));
  return make_puzzles(platform, make, jobs, writer);
}

}  // namespace nuperika
