/*
 * Counts what became of the lines read and words it for standard error. book_batch fills a
 * BookTally for its batch, book_collections adds these into one, and lines() of that sum feeds the
 * progress display and the rate. The closing table is made from the same sum, so a new reason to
 * leave a line out has to go into lines(), add() and the table alike.
 */
#include "book/book_screens.hpp"

#include <numeric>

#include "common/message_text.hpp"

namespace nuperika {

std::size_t BookTally::in_book_total() const {
  // The typed zero makes std::accumulate add in std::size_t; a plain 0 would make the running sum
  // an int.
  return std::accumulate(in_book.begin(), in_book.end(), std::size_t{0});
}

std::size_t BookTally::lines() const {
  return in_book_total() + invalid + full +
         std::accumulate(left_out.begin(), left_out.end(), std::size_t{0});
}

void BookTally::add(const BookTally& other) {
  for (std::size_t i = 0; i < in_book.size(); ++i) in_book[i] += other.in_book[i];
  for (std::size_t i = 0; i < left_out.size(); ++i) left_out[i] += other.left_out[i];
  invalid += other.invalid;
  full += other.full;
  unreadable += other.unreadable;
}

std::string left_out_message(std::string_view file, std::size_t line, std::string_view reason) {
  std::string text =
      std::string(file) + "の" + std::to_string(line) + "行目：" + std::string(reason);
  // A reason that asks for a change ("…にしてください") reads as a sentence of its own.
  text += reason.ends_with("ください") ? "。問題として読めないので載せません" : "ので載せません";
  return message_line(text);
}

std::string empty_book_message() {
  return message_line("答えが1つの問題が1問もないので、本は書きません");
}

std::string book_summary_text(const BookTally& tally, double seconds) {
  std::string text = "\n";
  text += summary_row("本に載せた問題", tally.in_book_total());
  for (const SeBand band : all_se_bands) {
    text += summary_row("  " + std::string(se_band_name(band)),
                        tally.in_book[static_cast<std::size_t>(band)]);
  }
  // What remains is invalid, full and the four verdicts together, so the indented rows below add
  // up to it.
  text += summary_row("載せなかった行", tally.lines() - tally.in_book_total());
  text += summary_row("  invalid", tally.invalid);
  const auto left_out = [&](Verdict verdict, std::string_view label) {
    return summary_row(label, tally.left_out[static_cast<std::size_t>(verdict)]);
  };
  text += left_out(Verdict::conflict, "  conflict");
  text += left_out(Verdict::no_answer, "  no-answer");
  text += left_out(Verdict::solved, "  答えが2つ以上");
  text += left_out(Verdict::limit, "  limit");
  text += summary_row("  全部埋まっている", tally.full);
  text += summary_row("unreadable", tally.unreadable);
  text += time_and_rate_lines(tally.lines(), seconds);
  return text;
}

}  // namespace nuperika
