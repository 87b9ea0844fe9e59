// Which single digit of a board without an answer to take away, checked
// against the plain count on every digit of the board, and how the hint and
// the explanation say it.
#include "solver/mending_removals.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "explain/mending_text.hpp"
#include "puzzles.hpp"
#include "reference_answer_counter.hpp"

namespace nuperika {
namespace {

// Every digit of the board taken away in turn and the answers left counted
// plainly, clashes or not.
MendingRemovals plain_removals(const Grid& board) {
  MendingRemovals removals;
  for (int y = 0; y < grid_size; ++y) {
    for (int x = 0; x < grid_size; ++x) {
      if (board[y][x] == 0) continue;
      Grid without = board;
      without[y][x] = 0;
      const int answers = testing::reference_count_answers(without, 2);
      if (answers == 1) removals.to_one_answer.push_back({y, x});
      if (answers == 2) removals.to_several_answers.push_back({y, x});
    }
  }
  return removals;
}

std::string with_digit(std::string_view board, int cell, char digit) {
  std::string changed(board);
  changed[static_cast<std::size_t>(cell)] = digit;
  return changed;
}

struct Board {
  const char* name;
  std::string compact;
  std::size_t to_one_answer;  // how many removals leave one answer
  std::size_t to_several_answers;
};

// Boards of the typical puzzle, some with a person's digits of its answer,
// and wrong digits among them.
const std::vector<Board>& boards() {
  static const std::vector<Board> table = {
      {"one wrong digit",
       "1234..789.5.7891..78..23456234567.9.56.891.248..2....734567.91..789.234.9..3456..", 1, 0},
      {"two digits of which either",
       "1234...8..56.891...8...3456234567.9.56...1..48..2345....567...26789.234.9.231567.", 2, 0},
      {"three digits of which any",
       "1234...8.45..861...8..23456234567.9156...12.48912345.7...67.9.267891234.9.234567.", 3, 0},
      {"two wrong digits, no single one",
       "1234.6.89.5...917.78..23456234567891567..1234891...5.73..678.1..789.234.9..345.6.", 0, 0},
      // A puzzle of two answers with a wrong digit written in.
      {"a digit whose removal leaves two answers",
       "1234...8.75....1...8...3456234567.9.56...1..48...........67.....789.234.9..3.....", 0, 1},
      {"a clash of a given and a wrong digit", with_digit(testing::typical_puzzle, 4, '1'), 1, 0},
      // The 9 of 1行2列 clashes with the 9s of its row, column and box: only
      // it stands in every clash.
      {"one digit in three clashes", with_digit(testing::typical_answer, 1, '9'), 1, 0},
      {"two clashes apart", with_digit(with_digit(testing::typical_puzzle, 4, '1'), 80, '4'), 0, 0},
  };
  return table;
}

TEST(MendingRemovals, NameEveryDigitWhoseRemovalAloneLeavesAnswersAsThePlainCountDoes) {
  for (const Board& board : boards()) {
    const Grid grid = testing::grid_from(board.compact);
    ASSERT_EQ(testing::reference_count_answers(grid, 1), 0) << board.name;
    const MendingRemovals found = find_mending_removals(grid);
    EXPECT_EQ(found, plain_removals(grid)) << board.name;
    EXPECT_EQ(found.to_one_answer.size(), board.to_one_answer) << board.name;
    EXPECT_EQ(found.to_several_answers.size(), board.to_several_answers) << board.name;
  }
}

TEST(MendingRemovals, AreSaidByHowManyThereAreAndWhatTheyLeave) {
  const Grid board = testing::grid_from(testing::typical_answer);
  const std::vector<CellPosition> six = {{0, 0}, {0, 1}, {2, 3}, {4, 4}, {8, 0}, {8, 8}};
  const auto first = [&six](std::size_t count) {
    return std::vector<CellPosition>(six.begin(), six.begin() + static_cast<long>(count));
  };
  struct Said {
    MendingRemovals removals;
    std::string text;
  };
  const std::vector<Said> cases = {
      {{first(1), first(2)}, "1行1列の1を消すと答えが1つに決まります。\n"},
      {{first(2), {}}, "1行1列の1と1行2列の2のどちらかを消すと答えが1つに決まります。\n"},
      {{first(5), {}},
       "1行1列の1、1行2列の2、3行4列の1、5行5列の9、9行1列の9のどれか1つを消すと"
       "答えが1つに決まります。\n"},
      {{first(6), {}},
       "1行1列の1、1行2列の2、3行4列の1、5行5列の9、9行1列の9など6個の数字のどれか1つを"
       "消すと答えが1つに決まります。\n"},
      {{{}, first(1)}, "1行1列の1を消すと答えが2つ以上になります。\n"},
      {{{}, first(3)},
       "1行1列の1、1行2列の2、3行4列の1のどれか1つを消すと答えが2つ以上になります。\n"},
      {{}, "どの数字を1つ消しても答えは出ません。違う数字が2つ以上あります。\n"},
  };
  for (const Said& said : cases) EXPECT_EQ(mending_text(board, said.removals), said.text);
}

}  // namespace
}  // namespace nuperika
