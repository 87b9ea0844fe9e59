// Each technique on a board made by hand where it applies, and on a near miss
// where it must not; the solver's order and its determinism.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "logic/solve/logic_solver.hpp"
#include "logic/techniques/aligned_exclusion.hpp"
#include "logic/techniques/bug.hpp"
#include "logic/techniques/fish.hpp"
#include "logic/techniques/intersections.hpp"
#include "logic/techniques/singles.hpp"
#include "logic/techniques/subsets.hpp"
#include "logic/techniques/uniqueness.hpp"
#include "logic/techniques/wings.hpp"
#include "logic/text/step_text.hpp"
#include "puzzles.hpp"
#include "rated_puzzles.hpp"

namespace nuperika {
namespace {

// The cell of row r and column c, both from 1.
constexpr int rc(int r, int c) { return cell_at(r - 1, c - 1); }

unsigned digits_of(std::initializer_list<int> digits) {
  unsigned mask = 0;
  for (const int digit : digits) mask |= 1u << digit;
  return mask;
}

// A board of no digits, every candidate everywhere, changed by hand.
struct Board {
  CandidateBoard board = CandidateBoard::from_grid(Grid{});

  Board& only(int cell, std::initializer_list<int> digits) {
    board.set_candidates(cell, digits_of(digits));
    return *this;
  }
  // Takes the digit from every cell of the unit but `keep`.
  Board& confine(int unit, int digit, std::initializer_list<int> keep) {
    for (const auto cell : unit_cells[static_cast<std::size_t>(unit)]) {
      bool kept = false;
      for (const int k : keep) kept = kept || k == cell;
      if (!kept) board.eliminate(cell, digit);
    }
    return *this;
  }
  Board& remove(int cell, int digit) {
    board.eliminate(cell, digit);
    return *this;
  }
};

using Finder = std::optional<Step> (*)(const CandidateBoard&);

struct Case {
  const char* name;
  Finder finder;
  std::function<Board()> applies;
  std::string conclusions;  // as the step line writes them
  int value_tenths;
  std::function<Board()> near_miss;
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

// The unique rectangle of rows 1, 2 and columns 1, 4 (blocks 1 and 2), the
// first row's corners holding 5 and 6 alone, and 5 nowhere else in that row.
Board rectangle(std::initializer_list<int> r2c1, std::initializer_list<int> r2c4) {
  Board b;
  b.only(rc(1, 1), {5, 6}).only(rc(1, 4), {5, 6}).only(rc(2, 1), r2c1).only(rc(2, 4), r2c4);
  return b.confine(row_unit(0), 5, {rc(1, 1), rc(1, 4)});
}

const std::vector<Case>& cases() {
  static const std::vector<Case> table{
      {"full_house", find_full_house,
       [] {
         Board b;
         b.board =
             CandidateBoard::from_grid(testing::grid_from("12345678." + std::string(72, '.')));
         return b;
       },
       "1行9列＝9", 10,
       [] {
         Board b;
         b.board =
             CandidateBoard::from_grid(testing::grid_from("1234567.." + std::string(72, '.')));
         return b;
       }},
      {"hidden_single_block", find_hidden_single_block,
       [] { return Board{}.confine(block_unit(0), 5, {rc(2, 2)}); }, "2行2列＝5", 12,
       [] {
         return Board{}.confine(block_unit(0), 5, {rc(2, 2), rc(3, 3)});
       }},
      {"hidden_single_line", find_hidden_single_line,
       [] { return Board{}.confine(row_unit(3), 5, {rc(4, 7)}); }, "4行7列＝5", 15,
       [] {
         return Board{}.confine(row_unit(3), 5, {rc(4, 7), rc(4, 8)});
       }},
      {"naked_single", find_naked_single, [] { return Board{}.only(rc(5, 5), {7}); }, "5行5列＝7",
       23,
       [] {
         return Board{}.only(rc(5, 5), {7, 8});
       }},
      {"pointing", find_pointing,
       [] {
         return Board{}.confine(block_unit(4), 2, {rc(4, 6), rc(5, 6), rc(6, 6)});
       },
       "1行6列≠2、2行6列≠2、3行6列≠2、7行6列≠2、8行6列≠2、9行6列≠2", 26,
       [] {
         return Board{}.confine(block_unit(4), 2, {rc(4, 6), rc(5, 6), rc(5, 5)});
       }},
      {"direct_pointing", find_direct_pointing,
       [] {
         return Board{}
             .confine(block_unit(4), 2, {rc(4, 6), rc(5, 6)})
             .confine(block_unit(7), 2, {rc(7, 6), rc(8, 4)});
       },
       "8行4列＝2", 17,
       [] {
         return Board{}
             .confine(block_unit(4), 2, {rc(4, 6), rc(5, 6)})
             .confine(block_unit(7), 2, {rc(7, 6), rc(8, 4), rc(9, 5)});
       }},
      {"claiming", find_claiming,
       [] {
         return Board{}.confine(row_unit(0), 3, {rc(1, 1), rc(1, 2)});
       },
       "2行1列≠3、2行2列≠3、2行3列≠3、3行1列≠3、3行2列≠3、3行3列≠3", 28,
       [] {
         return Board{}.confine(row_unit(0), 3, {rc(1, 1), rc(1, 4)});
       }},
      {"direct_claiming", find_direct_claiming,
       [] {
         return Board{}
             .confine(row_unit(0), 3, {rc(1, 1), rc(1, 2), rc(1, 3)})
             .confine(row_unit(1), 3, {rc(2, 2), rc(2, 7)});
       },
       "2行7列＝3", 19,
       [] {
         return Board{}
             .confine(row_unit(0), 3, {rc(1, 1), rc(1, 2), rc(1, 3)})
             .confine(row_unit(1), 3, {rc(2, 2), rc(2, 7), rc(2, 8)});
       }},
      {"naked_pair", find_naked_pair,
       [] {
         Board b;
         b.only(rc(1, 1), {1, 2}).only(rc(1, 4), {1, 2}).only(rc(1, 2), {1, 2, 3});
         for (const int c : {3, 5, 6, 7, 8, 9}) b.only(rc(1, c), {3, 4, 5, 6, 7, 8, 9});
         return b;
       },
       "1行2列≠1、1行2列≠2", 30,
       [] {
         Board b;
         b.only(rc(1, 1), {1, 2}).only(rc(1, 4), {1, 2, 4}).only(rc(1, 2), {1, 2, 3});
         for (const int c : {3, 5, 6, 7, 8, 9}) b.only(rc(1, c), {3, 4, 5, 6, 7, 8, 9});
         return b;
       }},
      {"x_wing", find_x_wing,
       [] {
         Board b;
         b.confine(row_unit(1), 4, {rc(2, 3), rc(2, 7)})
             .confine(row_unit(5), 4, {rc(6, 3), rc(6, 7)});
         b.confine(column_unit(2), 4, {rc(2, 3), rc(6, 3), rc(9, 3)});
         b.confine(column_unit(6), 4, {rc(2, 7), rc(6, 7)});
         return b;
       },
       "9行3列≠4", 32,
       [] {
         Board b;
         b.confine(row_unit(1), 4, {rc(2, 3), rc(2, 7)})
             .confine(row_unit(5), 4, {rc(6, 3), rc(6, 5), rc(6, 7)});
         b.confine(column_unit(2), 4, {rc(2, 3), rc(6, 3), rc(9, 3)});
         b.confine(column_unit(6), 4, {rc(2, 7), rc(6, 7)});
         return b;
       }},
      {"hidden_pair", find_hidden_pair,
       [] {
         Board b;
         b.only(rc(5, 2), {6, 8, 9}).only(rc(5, 8), {6, 8});
         return b.confine(row_unit(4), 6, {rc(5, 2), rc(5, 8)})
             .confine(row_unit(4), 8, {rc(5, 2), rc(5, 8)});
       },
       "5行2列≠9", 34,
       [] {
         Board b;
         b.only(rc(5, 2), {6, 8, 9}).only(rc(5, 8), {6, 8});
         return b.confine(row_unit(4), 6, {rc(5, 2), rc(5, 8)})
             .confine(row_unit(4), 8, {rc(5, 2), rc(5, 5), rc(5, 8)});
       }},
      {"direct_hidden_pair", find_direct_hidden_pair,
       [] {
         Board b;
         b.only(rc(5, 2), {6, 8, 9}).only(rc(5, 8), {6, 8});
         return b.confine(row_unit(4), 6, {rc(5, 2), rc(5, 8)})
             .confine(row_unit(4), 8, {rc(5, 2), rc(5, 8)})
             .confine(row_unit(4), 9, {rc(5, 2), rc(5, 4)});
       },
       "5行4列＝9", 20,
       [] {
         Board b;
         b.only(rc(5, 2), {6, 8, 9}).only(rc(5, 8), {6, 8});
         return b.confine(row_unit(4), 6, {rc(5, 2), rc(5, 8)})
             .confine(row_unit(4), 8, {rc(5, 2), rc(5, 8)})
             .confine(row_unit(4), 9, {rc(5, 2), rc(5, 4), rc(5, 6)});
       }},
      {"naked_triple", find_naked_triple,
       [] {
         Board b;
         b.only(rc(7, 1), {1, 2}).only(rc(7, 4), {2, 3}).only(rc(7, 7), {1, 3});
         b.only(rc(7, 2), {1, 2, 3, 4});
         for (const int c : {3, 5, 6, 8, 9}) b.only(rc(7, c), {4, 5, 6, 7, 8, 9});
         return b;
       },
       "7行2列≠1、7行2列≠2、7行2列≠3", 36,
       [] {
         Board b;
         b.only(rc(7, 1), {1, 2}).only(rc(7, 4), {2, 3}).only(rc(7, 7), {1, 4});
         b.only(rc(7, 2), {1, 2, 3, 4});
         for (const int c : {3, 5, 6, 8, 9}) b.only(rc(7, c), {4, 5, 6, 7, 8, 9});
         return b;
       }},
      {"swordfish", find_swordfish,
       [] {
         Board b;
         b.confine(row_unit(0), 5, {rc(1, 2), rc(1, 5)})
             .confine(row_unit(3), 5, {rc(4, 5), rc(4, 8)});
         b.confine(row_unit(6), 5, {rc(7, 2), rc(7, 8)});
         b.confine(column_unit(1), 5, {rc(1, 2), rc(7, 2)})
             .confine(column_unit(7), 5, {rc(4, 8), rc(7, 8)});
         return b.confine(column_unit(4), 5, {rc(1, 5), rc(4, 5), rc(9, 5)});
       },
       "9行5列≠5", 38,
       [] {
         Board b;
         b.confine(row_unit(0), 5, {rc(1, 2), rc(1, 5)})
             .confine(row_unit(3), 5, {rc(4, 5), rc(4, 8)});
         b.confine(row_unit(6), 5, {rc(7, 2), rc(7, 8), rc(7, 9)});
         b.confine(column_unit(1), 5, {rc(1, 2), rc(7, 2)})
             .confine(column_unit(7), 5, {rc(4, 8), rc(7, 8)});
         return b.confine(column_unit(4), 5, {rc(1, 5), rc(4, 5), rc(9, 5)});
       }},
      {"hidden_triple", find_hidden_triple,
       [] {
         Board b;
         b.only(rc(1, 3), {1, 2, 7}).only(rc(5, 3), {2, 3}).only(rc(9, 3), {1, 3});
         for (const int d : {1, 2, 3}) b.confine(column_unit(2), d, {rc(1, 3), rc(5, 3), rc(9, 3)});
         return b;
       },
       "1行3列≠7", 40,
       [] {
         Board b;
         b.only(rc(1, 3), {1, 2, 7}).only(rc(5, 3), {2, 3}).only(rc(9, 3), {1, 3});
         for (const int d : {1, 3}) b.confine(column_unit(2), d, {rc(1, 3), rc(5, 3), rc(9, 3)});
         return b.confine(column_unit(2), 2, {rc(1, 3), rc(5, 3), rc(7, 3)});
       }},
      {"xy_wing", find_xy_wing,
       [] {
         return Board{}.only(rc(1, 1), {1, 2}).only(rc(1, 5), {1, 3}).only(rc(5, 1), {2, 3});
       },
       "5行5列≠3", 42,
       [] {
         return Board{}.only(rc(1, 1), {1, 2}).only(rc(1, 5), {1, 3}).only(rc(5, 1), {2, 4});
       }},
      {"xyz_wing", find_xyz_wing,
       [] {
         return Board{}.only(rc(1, 1), {1, 2, 3}).only(rc(1, 5), {1, 3}).only(rc(2, 2), {2, 3});
       },
       "1行2列≠3、1行3列≠3", 44,
       [] {
         return Board{}.only(rc(1, 1), {1, 2, 3, 4}).only(rc(1, 5), {1, 3}).only(rc(2, 2), {2, 3});
       }},
      {"unique_rectangle_type_1", find_unique_rectangle,
       [] {
         return rectangle({5, 6}, {5, 6, 9});
       },
       "2行4列≠5、2行4列≠6", 45,
       [] {
         return rectangle({5, 6, 8}, {5, 6, 9});
       }},
      {"unique_rectangle_type_2", find_unique_rectangle,
       [] {
         Board b = rectangle({5, 6, 9}, {5, 6, 9});
         return b.confine(row_unit(1), 9, {rc(2, 1), rc(2, 4), rc(2, 7)});
       },
       "2行7列≠9", 45,
       [] {
         Board b = rectangle({5, 6, 9}, {5, 6, 8});
         return b.confine(row_unit(1), 9, {rc(2, 1), rc(2, 4), rc(2, 7)});
       }},
      {"unique_rectangle_type_3", find_unique_rectangle,
       [] {
         Board b = rectangle({5, 6, 7}, {5, 6, 8});
         b.only(rc(2, 7), {7, 8});
         for (const int c : {2, 3, 5, 6, 8}) b.remove(rc(2, c), 7).remove(rc(2, c), 8);
         return b.remove(rc(2, 9), 8);
       },
       "2行9列≠7", 45,
       [] {
         Board b = rectangle({5, 6, 7}, {5, 6, 8});
         b.only(rc(2, 7), {7, 9});
         for (const int c : {2, 3, 5, 6, 8}) b.remove(rc(2, c), 7).remove(rc(2, c), 8);
         return b.remove(rc(2, 9), 8);
       }},
      {"unique_rectangle_type_4", find_unique_rectangle,
       [] {
         return rectangle({5, 6, 7}, {5, 6, 8}).confine(row_unit(1), 5, {rc(2, 1), rc(2, 4)});
       },
       "2行1列≠6、2行4列≠6", 45,
       [] {
         return rectangle({5, 6, 7}, {5, 6, 8})
             .confine(row_unit(1), 5, {rc(2, 1), rc(2, 4), rc(2, 9)});
       }},
      {"unique_loop_of_6", find_unique_rectangle,
       [] {
         Board b;
         const int loop[] = {rc(1, 1), rc(1, 4), rc(2, 4), rc(2, 7), rc(3, 7), rc(3, 1)};
         for (const int cell : loop) b.only(cell, {5, 6});
         b.only(rc(3, 1), {5, 6, 9});
         for (const int r : {0, 1, 2}) {
           std::vector<int> keep;
           for (const int cell : loop) {
             if (row_of(cell) == r) keep.push_back(cell);
           }
           b.confine(row_unit(r), 5, {keep[0], keep[1]});
         }
         return b;
       },
       "3行1列≠5、3行1列≠6", 46,
       [] {
         Board b;
         // Its third row's cells in one block: not a loop the digits can turn round.
         const int cells[] = {rc(1, 1), rc(1, 4), rc(2, 4), rc(2, 7), rc(3, 7), rc(3, 8)};
         for (const int cell : cells) b.only(cell, {5, 6});
         b.only(rc(3, 8), {5, 6, 9});
         b.confine(row_unit(0), 5, {rc(1, 1), rc(1, 4)})
             .confine(row_unit(1), 5, {rc(2, 4), rc(2, 7)});
         return b.confine(row_unit(2), 5, {rc(3, 7), rc(3, 8)});
       }},
  };
  return table;
}

class LogicTechnique : public ::testing::TestWithParam<Case> {};

TEST_P(LogicTechnique, AppliesOnItsBoardWithItsConclusionsAndValue) {
  const auto board = GetParam().applies().board;
  const auto step = GetParam().finder(board);
  ASSERT_TRUE(step.has_value());
  EXPECT_EQ(step_conclusions(*step), GetParam().conclusions);
  EXPECT_EQ(step->value_tenths, GetParam().value_tenths);
}

TEST_P(LogicTechnique, DoesNotApplyOnItsNearMiss) {
  const auto board = GetParam().near_miss().board;
  EXPECT_FALSE(GetParam().finder(board).has_value());
}

INSTANTIATE_TEST_SUITE_P(Boards, LogicTechnique, ::testing::ValuesIn(cases()),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace nuperika

namespace nuperika {
namespace {

// The choices of k of the masks whose union has exactly k bits, in
// lexicographic order, each mask read when its choice is reached: what the
// walk of the sets must give, the masks a visit shrinks included.
std::vector<std::vector<int>> tight_choices_by_hand(std::vector<unsigned>& masks, int k,
                                                    const std::function<void()>& after_visit) {
  std::vector<std::vector<int>> found;
  std::vector<int> chosen;
  const int n = static_cast<int>(masks.size());
  std::function<void(int)> walk = [&](int from) {
    if (static_cast<int>(chosen.size()) == k) {
      unsigned joined = 0;
      for (const int i : chosen) joined |= masks[static_cast<std::size_t>(i)];
      if (std::popcount(joined) == k) {
        found.push_back(chosen);
        after_visit();
      }
      return;
    }
    for (int i = from; i < n; ++i) {
      chosen.push_back(i);
      walk(i + 1);
      chosen.pop_back();
    }
  };
  walk(0);
  return found;
}

TEST(TightChoices, GivesEverySetInOrderAndReadsTheMasksAgainAfterAVisit) {
  // A visit may take digits away, as a trace does: `after` shrinks the masks
  // once, after the first set. The last case shrinks a mask already chosen,
  // so that a set it then makes with a later one is found only by reading
  // the chosen ones again.
  struct Choices {
    std::vector<unsigned> masks;
    int k;
    std::size_t shrunk;  // the mask the first visit shrinks; masks.size() for none
    unsigned kept;
  };
  const std::vector<unsigned> mixed = {0b0011, 0b0011, 0b0110, 0b0101, 0b1100, 0b0001};
  const Choices cases[] = {
      {mixed, 1, 6, 0},
      {mixed, 2, 6, 0},
      {mixed, 3, 6, 0},
      {mixed, 4, 6, 0},
      {mixed, 2, 2, 0b0010},
      {mixed, 3, 4, 0b0100},
      {{0b0101, 0b0010, 0b0001, 0b1000}, 3, 0, 0b0001},
  };
  for (const Choices& c : cases) {
    std::vector<unsigned> masks = c.masks;
    bool shrunk = false;
    std::vector<std::vector<int>> walked;
    for_each_tight_choice_of(
        static_cast<int>(masks.size()), c.k,
        [&](int i) { return masks[static_cast<std::size_t>(i)]; },
        [&](const std::array<int, 4>& chosen, unsigned joined) {
          walked.emplace_back(chosen.begin(), chosen.begin() + c.k);
          EXPECT_EQ(std::popcount(joined), c.k);
          if (!shrunk && c.shrunk < masks.size()) masks[c.shrunk] &= c.kept;
          shrunk = true;
          return false;
        });
    std::vector<unsigned> again = c.masks;
    bool shrunk_again = false;
    const auto expected = tight_choices_by_hand(again, c.k, [&] {
      if (!shrunk_again && c.shrunk < again.size()) again[c.shrunk] &= c.kept;
      shrunk_again = true;
    });
    EXPECT_EQ(walked, expected) << c.k << " shrinking " << c.shrunk;
    EXPECT_FALSE(expected.empty()) << c.k << " shrinking " << c.shrunk;
  }
}

}  // namespace
}  // namespace nuperika
