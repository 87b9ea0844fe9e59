/*
 * Tallies what became of the rated puzzle lines and words the rater's messages and closing table.
 * Two add overloads count a single puzzle, one its search result and one its solve by technique.
 * The third merges a batch's tally into the run's total, which rate_summary_text then prints. The
 * arrays are indexed by the enum's numeric value, so their sizes must keep up with the enums.
 */
#include "rate/rate_screens.hpp"

#include "common/file_path.hpp"
#include "common/message_text.hpp"
#include "rate/rating_csv.hpp"
#include "rating/rating.hpp"
#include "reading/puzzle_file.hpp"

namespace nuperika {

// Only invalid lines and verdicts are summed, because the other counters describe puzzles already
// in a verdict: 2 invalid lines and verdicts of 5, 1, 0 and 1 make 9 rows.
std::size_t RateTally::rows() const {
  std::size_t rows = invalid;
  for (const std::size_t count : verdicts) rows += count;
  return rows;
}

// Needs a rating whose answers are already counted, since both checks at the end read them. One
// puzzle can raise several counters: a solved one with two answers adds to its verdict, its level
// and several_answers.
void RateTally::add(const GridRating& rating) {
  ++verdicts[static_cast<std::size_t>(rating.verdict)];
  if (rating.verdict == Verdict::solved) {
    ++levels[static_cast<std::size_t>(rating.difficulty.level)];
  }
  if (is_beyond_limit(rating)) ++beyond_limit;
  if (has_several_answers(rating)) ++several_answers;
}

// Each counter of the struct has to be merged here, or its batch counts would be missing from the
// summary.
void RateTally::add(const RateTally& other) {
  for (std::size_t i = 0; i < verdicts.size(); ++i) verdicts[i] += other.verdicts[i];
  for (std::size_t i = 0; i < levels.size(); ++i) levels[i] += other.levels[i];
  beyond_limit += other.beyond_limit;
  invalid += other.invalid;
  unreadable += other.unreadable;
  several_answers += other.several_answers;
  for (std::size_t i = 0; i < se_bands.size(); ++i) se_bands[i] += other.se_bands[i];
}

// Runs in addition to the overload for GridRating on the same puzzle, so it leaves the verdicts
// and the row count alone.
void RateTally::add(const LogicSolve& solve) {
  // A full grid has no SE, so no band.
  if (nothing_to_solve(solve)) return;
  ++se_bands[static_cast<std::size_t>(se_band_of(se_rating_of(solve)))];
}

std::string invalid_line_message(std::string_view file, std::size_t line,
                                 const PuzzleLineFault& fault) {
  return message_line(std::string(file) + "の" + std::to_string(line) + "行目：" +
                      invalid_line_reason(fault));
}

std::string run_puzzle_hint_message(std::string_view file, std::string_view shown) {
  if (file == "-") {
    return message_line(std::string(shown) + "が9行で1問の問題なら、" + std::string(qfile) +
                        " に保存して nuperika で解けます");
  }
  // The command is built from the file as the command line named it, not from its shown form,
  // because the user is to type it again.
  return message_line(std::string(shown) + "が9行で1問の問題なら nuperika " +
                      command_line_word(file) + " で解けます");
}

std::string rate_summary_text(const RateTally& tally, double seconds, bool logic) {
  std::string text = "\n";
  text += summary_row("結果", "件数");
  const auto verdict_row = [&](Verdict verdict) {
    return summary_row(verdict_name(verdict), tally.verdicts[static_cast<std::size_t>(verdict)]);
  };
  text += verdict_row(Verdict::solved);
  // A solved puzzle raises exactly one level, so these indented rows add up to the solved row
  // above.
  for (const Level level : all_levels) {
    text += summary_row("  " + std::string(level_name(level)),
                        tally.levels[static_cast<std::size_t>(level)]);
  }
  text += verdict_row(Verdict::no_answer);
  text += verdict_row(Verdict::limit);
  // The limit rows with one answer; with no limit row there is nothing to break down.
  if (tally.verdicts[static_cast<std::size_t>(Verdict::limit)] > 0) {
    text += summary_row("  " + std::string(beyond_limit_name), tally.beyond_limit);
  }
  text += verdict_row(Verdict::conflict);
  text += summary_row("invalid", tally.invalid);
  text += summary_row("unreadable", tally.unreadable);
  // The total leaves out the unreadable row just above it, which counts files and not puzzle
  // lines. The row after it counts puzzles already in the total.
  text += summary_row("合計", tally.rows());
  text += summary_row("答えが2つ以上", tally.several_answers);
  if (logic) {
    for (const SeBand band : all_se_bands) {
      text += summary_row(se_band_name(band), tally.se_bands[static_cast<std::size_t>(band)]);
    }
  }
  text += time_and_rate_lines(tally.rows(), seconds);
  return text;
}

}  // namespace nuperika
