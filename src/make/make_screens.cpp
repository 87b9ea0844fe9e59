#include "make/make_screens.hpp"

#include "common/message_text.hpp"

namespace nuperika {

std::string chosen_seed_message(std::uint64_t seed) {
  const std::string shown = std::to_string(seed);
  return message_line("種は " + shown + " です（--seed " + shown +
                      " で同じ問題をもう一度作れます）");
}

std::string target_not_found_message(std::uint64_t index, std::size_t tries,
                                     const MakeTarget& target) {
  return message_line(std::to_string(index + 1) + "問目：盤を" + std::to_string(tries) +
                      "回試しても「" + target.name + "」の問題ができなかったので止めます");
}

std::string make_summary_text(const MakeTally& tally, const MakeTarget& target, bool symmetric,
                              double seconds, std::uint64_t seed) {
  std::string text = "\n";
  text += summary_row("難しさ", target.name);
  text += summary_row("点対称", symmetric ? "はい" : "いいえ");
  text += summary_row("作った問題", tally.made);
  text += summary_row("試した盤", tally.tries);
  text += time_and_rate_lines(tally.made, seconds);
  text += "種： " + std::to_string(seed) + "\n";
  return text;
}

}  // namespace nuperika
