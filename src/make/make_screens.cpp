#include "make/make_screens.hpp"

#include <algorithm>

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

void MakeTally::add(const MakeTally& other) {
  if (other.made > 0) {
    fewest_givens = made > 0 ? std::min(fewest_givens, other.fewest_givens) : other.fewest_givens;
    most_givens = made > 0 ? std::max(most_givens, other.most_givens) : other.most_givens;
  }
  made += other.made;
  tries += other.tries;
}

std::string make_command_text(const MakeRequest& request) {
  std::string command = "nuperika --make ";
  command += request.target.name;
  command += " --count " + std::to_string(request.count);
  command += " --seed " + std::to_string(request.seed);
  if (request.symmetry == Symmetry::half_turn) {
    command += " --symmetric";
  } else if (request.symmetry != Symmetry::none) {
    command += " --symmetric ";
    command += symmetry_word(request.symmetry);
  }
  if (request.givens) {
    command += " --givens " + std::to_string(request.givens->least) + "-" +
               std::to_string(request.givens->most);
  }
  return command;
}

std::string make_summary_text(const MakeTally& tally, const MakeRequest& request, double seconds) {
  std::string text = "\n";
  text += summary_row("難しさ", request.target.name);
  // Without a kind, or with the half turn, the row reads as it always has.
  if (request.symmetry == Symmetry::none || request.symmetry == Symmetry::half_turn) {
    text += summary_row("点対称", request.symmetry == Symmetry::half_turn ? "はい" : "いいえ");
  } else {
    text += summary_row("対称", symmetry_japanese(request.symmetry));
  }
  if (request.givens) {
    text += summary_row("ヒントの数", std::to_string(request.givens->least) + "-" +
                                          std::to_string(request.givens->most));
  }
  text += summary_row("作った問題", tally.made);
  if (request.givens && tally.made > 0) {
    text += summary_row("ヒント最少", std::to_string(tally.fewest_givens));
    text += summary_row("ヒント最多", std::to_string(tally.most_givens));
  }
  text += summary_row("試した盤", tally.tries);
  text += time_and_rate_lines(tally.made, seconds);
  text += "種： " + std::to_string(request.seed) + "\n";
  return text;
}

}  // namespace nuperika
