#include "explain/mending_text.hpp"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "logic/text/step_text.hpp"

namespace nuperika {

namespace {

// A person looks through a few cells, not a dozen.
constexpr std::size_t cells_named = 5;

std::string digit_at(const Grid& board, CellPosition cell) {
  return cell_text(cell.y * grid_size + cell.x) + "の" + std::to_string(board[cell.y][cell.x]);
}

// "3行4列の7を", "AとBのどちらかを", "A、B、Cのどれか1つを".
std::string which_to_remove(const Grid& board, const std::vector<CellPosition>& cells) {
  if (cells.size() == 1) return digit_at(board, cells.front()) + "を";
  if (cells.size() == 2) {
    return digit_at(board, cells[0]) + "と" + digit_at(board, cells[1]) + "のどちらかを";
  }
  std::string text;
  const std::size_t named = std::min(cells.size(), cells_named);
  for (std::size_t at = 0; at < named; ++at) {
    if (at > 0) text += "、";
    text += digit_at(board, cells[at]);
  }
  if (cells.size() > named) text += "など" + std::to_string(cells.size()) + "個の数字";
  return text + "のどれか1つを";
}

}  // namespace

std::string mending_text(const Grid& board, const MendingRemovals& removals) {
  if (!removals.to_one_answer.empty()) {
    return which_to_remove(board, removals.to_one_answer) + "消すと答えが1つに決まります。\n";
  }
  if (!removals.to_several_answers.empty()) {
    return which_to_remove(board, removals.to_several_answers) +
           "消すと答えが2つ以上になります。\n";
  }
  return "どの数字を1つ消しても答えは出ません。違う数字が2つ以上あります。\n";
}

std::string mending_text(const Grid& board) {
  return mending_text(board, find_mending_removals(board));
}

}  // namespace nuperika
