#include "book/book_puzzles.hpp"

#include <algorithm>
#include <string_view>

#include "book/book_document.hpp"
#include "book/book_entry.hpp"
#include "book/book_screens.hpp"
#include "common/exit_status.hpp"
#include "common/unicode_text.hpp"
#include "common/work_frame.hpp"
#include "logic/solve/logic_solver.hpp"
#include "make/digging.hpp"
#include "make/make_puzzles.hpp"
#include "make/make_screens.hpp"
#include "make/se_aim.hpp"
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

// How a person solves it, which is what a book marks: its steps are not kept.
SeRating se_of(const Grid& puzzle) { return se_rating_of(rate_by_logic(puzzle)); }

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
    // A full grid has nothing to solve, and no SE to mark it by.
    if (given_count(parsed.grid) == grid_size * grid_size) {
      batch.messages += left_out_message(batch.shown, number, "全部のマスが埋まっている問題です");
      ++batch.tally.full;
      return;
    }
    const GridRating rating = rate_grid(parsed.grid);
    const bool goes_in = has_one_answer(rating) && known_answer(rating) != nullptr;
    if (std::optional<BookEntry> entry =
            goes_in ? book_entry(parsed.grid, rating, file_origin(batch.file_index, number),
                                 se_of(parsed.grid))
                    : std::nullopt) {
      ++batch.tally.in_book[static_cast<std::size_t>(entry->band())];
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
  options.remake_command = request.command;
  return options;
}

void sort_if_asked(const BookRequest& request, std::vector<BookEntry>& entries) {
  if (request.sort) std::stable_sort(entries.begin(), entries.end(), easier_than);
}

// "SE 1.2-4.4": the band of SE the entries span, as a book made to an SE band
// is titled; "・SE 不明" after it when some are past the techniques.
std::string se_span_words(const std::vector<BookEntry>& entries) {
  std::optional<SeBandAsked> span;
  bool unknown = false;
  for (const BookEntry& entry : entries) {
    const SeRating se = entry.se();
    if (!se.known) {
      unknown = true;
      continue;
    }
    if (!span) span = SeBandAsked{se.er_tenths, se.er_tenths};
    span->least_tenths = std::min(span->least_tenths, se.er_tenths);
    span->most_tenths = std::max(span->most_tenths, se.er_tenths);
  }
  std::string words;
  if (span) words = "SE " + se_band_text(*span);
  if (unknown) words += (words.empty() ? "" : "・") + std::string(se_band_name(SeBand::unknown));
  return words;
}

// Keeps the made puzzles for the book, which is written once the last is in.
// A book made to a level of the search, which says how long a machine
// guesses, is titled by the SE its puzzles span, which says how hard they are
// for a person: `title_by_span`.
class BookWriter : public MadeWriter {
 public:
  BookWriter(BookRequest request, BookOptions options, BookSources sources, bool title_by_span)
      : request_(std::move(request)),
        options_(std::move(options)),
        sources_(std::move(sources)),
        title_by_span_(title_by_span) {}

  void take(std::uint64_t first, std::span<const MadePuzzle> made,
            const MadeOutput& /*output*/) override {
    for (std::size_t k = 0; k < made.size(); ++k) {
      // A made puzzle has one answer and holds its target: it always goes in.
      // Made to an aim of the rating by technique, it is rated already.
      const SeRating se = made[k].se ? *made[k].se : se_of(*made[k].puzzle);
      if (std::optional<BookEntry> entry =
              book_entry(*made[k].puzzle, made[k].rating, made_origin(first + k), se)) {
        entries_.push_back(*entry);
      }
    }
  }
  void finish(const MadeOutput& output) override {
    sort_if_asked(request_, entries_);
    if (entries_.empty()) return;
    if (title_by_span_) options_.title = se_span_words(entries_);
    write_book(options_, sources_, entries_, output.bytes);
  }

 private:
  BookRequest request_;
  BookOptions options_;
  BookSources sources_;
  bool title_by_span_;
  std::vector<BookEntry> entries_;
};

}  // namespace

int book_collections(Platform& platform, const BookRequest& request,
                     const std::vector<std::string>& inputs, unsigned jobs) {
  BookTally tally;
  std::vector<BookEntry> entries;
  CollectionSteps<Batch> steps;
  steps.work = [](Batch& batch, const FileSystem& files) { book_batch(batch, files); };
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
    sort_if_asked(request, entries);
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
  const bool titled = request.title && !is_blank(*request.title);
  const std::string aim_title = make.se.any() ? se_aim_text(make.se) : std::string();
  BookWriter writer(request, options_of(request, aim_title), std::move(sources),
                    !titled && !make.se.any());
  return make_puzzles(platform, make, jobs, writer);
}

}  // namespace nuperika
