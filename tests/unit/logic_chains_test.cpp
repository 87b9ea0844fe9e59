#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "logic/board/candidate_board.hpp"
#include "logic/static_chains/static_chains.hpp"
#include "puzzles.hpp"
#include "reference_chains.hpp"
#include "solver/answer_counter.hpp"

namespace nuperika {
namespace {

using testing::grid_from;

int answer_digit(const Grid& answer, int cell) {
  return answer[static_cast<std::size_t>(row_of(cell))][static_cast<std::size_t>(column_of(cell))];
}

bool is_weak_link(const CandidateBoard& board, const Candidate& a, const Candidate& b) {
  if (!board.has(a.cell, a.digit) || !board.has(b.cell, b.digit) || a == b) return false;
  return a.cell == b.cell || (a.digit == b.digit && are_peers(a.cell, b.cell));
}

bool is_strong_link(const CandidateBoard& board, const Candidate& a, const Candidate& b) {
  if (!is_weak_link(board, a, b)) return false;
  if (a.cell == b.cell) return std::popcount(board.candidates(a.cell)) == 2;
  for (const auto unit : cell_units[static_cast<std::size_t>(a.cell)]) {
    const auto& cells = unit_cells[unit];
    const bool holds_b = std::find(cells.begin(), cells.end(), b.cell) != cells.end();
    if (holds_b && std::popcount(board.places(unit, a.digit)) == 2) return true;
  }
  return false;
}

bool is_loop(Technique technique) {
  return technique == Technique::x_cycle || technique == Technique::y_cycle ||
         technique == Technique::xy_cycle;
}

// Each candidate taken true is weakly linked to the next, each taken false
// strongly; a forcing chain ends on its first candidate, taken the other way,
// and a loop links its last candidate back to its first.
std::string chain_fault(const CandidateBoard& board, const Step& step) {
  const auto& chain = step.chain;
  if (chain.size() < 4) return "a chain of fewer than four candidates";
  const bool loop = is_loop(step.technique);
  const std::size_t links = loop ? chain.size() : chain.size() - 1;
  for (std::size_t i = 0; i < links; ++i) {
    const ChainNode& from = chain[i];
    const ChainNode& to = chain[(i + 1) % chain.size()];
    if (from.is_on == to.is_on) return "two candidates in a row taken the same way";
    const bool linked = from.is_on ? is_weak_link(board, from.candidate, to.candidate)
                                   : is_strong_link(board, from.candidate, to.candidate);
    if (!linked) return "a link that does not hold at " + std::to_string(i);
  }
  if (!loop && !(chain.front().candidate == chain.back().candidate))
    return "a forcing chain that does not end on its start";
  return "";
}

// The simple steps that come before the chains, enough to reach the boards on
// which a person needs one: singles, locked candidates, subsets, fish, XY- and
// XYZ-wings. Each applies one instance and says so.
class SimpleSteps {
 public:
  explicit SimpleSteps(CandidateBoard& board) : board_(board) {}

  bool apply_one() {
    return naked_single() || hidden_single() || locked_candidates() || subset(2, false) ||
           fish(2) || subset(2, true) || subset(3, false) || fish(3) || subset(3, true) ||
           xy_wing() || xyz_wing() || subset(4, false) || fish(4) || subset(4, true);
  }

  std::vector<Candidate> placements;
  std::vector<Candidate> eliminations;

 private:
  bool place(int cell, int digit) {
    placements.push_back({cell, digit});
    board_.place(cell, digit);
    return true;
  }
  void remove(int cell, int digit) {
    if (!board_.has(cell, digit)) return;
    eliminations.push_back({cell, digit});
    board_.eliminate(cell, digit);
  }

  bool naked_single() {
    for (int cell = 0; cell < cell_count; ++cell) {
      if (board_.is_empty(cell) && std::popcount(board_.candidates(cell)) == 1)
        return place(cell, std::countr_zero(board_.candidates(cell)));
    }
    return false;
  }

  bool hidden_single() {
    for (int unit = 0; unit < unit_count; ++unit) {
      for (int digit = 1; digit <= 9; ++digit) {
        const unsigned places = board_.places(unit, digit);
        if (std::popcount(places) == 1)
          return place(unit_cells[static_cast<std::size_t>(unit)]
                                 [static_cast<std::size_t>(std::countr_zero(places))],
                       digit);
      }
    }
    return false;
  }

  // Removes `digit` from the cells of `unit` outside `keep` (cells 0..80 as a test).
  bool remove_outside(int unit, int digit, const std::function<bool(int)>& keep) {
    const auto before = eliminations.size();
    for (const auto cell : unit_cells[static_cast<std::size_t>(unit)]) {
      if (!keep(cell)) remove(cell, digit);
    }
    return eliminations.size() > before;
  }

  bool locked_candidates() {
    for (int block = 18; block < 27; ++block) {
      for (int line = 0; line < 18; ++line) {
        for (int digit = 1; digit <= 9; ++digit) {
          const auto in_line = [&](int cell) {
            return line < 9 ? row_of(cell) == line : column_of(cell) == line - 9;
          };
          const auto in_block = [&](int cell) { return block_of(cell) == block - 18; };
          bool meet = false;
          bool block_only_line = true;
          bool line_only_block = true;
          for (const auto cell : unit_cells[static_cast<std::size_t>(block)]) {
            if (board_.has(cell, digit)) block_only_line = block_only_line && in_line(cell);
            meet = meet || in_line(cell);
          }
          if (!meet || board_.places(block, digit) == 0 || board_.places(line, digit) == 0)
            continue;
          for (const auto cell : unit_cells[static_cast<std::size_t>(line)]) {
            if (board_.has(cell, digit)) line_only_block = line_only_block && in_block(cell);
          }
          if (block_only_line && remove_outside(line, digit, in_block)) return true;
          if (line_only_block && remove_outside(block, digit, in_line)) return true;
        }
      }
    }
    return false;
  }

  // A naked subset: k cells of a unit with k candidates between them; hidden: k
  // digits of a unit with k places between them.
  bool subset(int k, bool hidden) {
    for (int unit = 0; unit < unit_count; ++unit) {
      const auto& cells = unit_cells[static_cast<std::size_t>(unit)];
      for (unsigned set = 0; set < 512; ++set) {
        if (std::popcount(set) != k) continue;
        unsigned union_mask = 0;
        bool usable = true;
        for (int i = 0; i < 9; ++i) {
          if ((set >> i & 1u) == 0) continue;
          const unsigned part = hidden ? board_.places(unit, i + 1)
                                       : board_.candidates(cells[static_cast<std::size_t>(i)]);
          usable = usable && part != 0;
          union_mask |= part;
        }
        if (!usable || std::popcount(union_mask) != k) continue;
        const auto before = eliminations.size();
        for (int i = 0; i < 9; ++i) {
          const int cell = cells[static_cast<std::size_t>(i)];
          if (hidden && (union_mask >> i & 1u) != 0) {
            for (int digit = 1; digit <= 9; ++digit) {
              if ((set >> (digit - 1) & 1u) == 0) remove(cell, digit);
            }
          } else if (!hidden && (set >> i & 1u) == 0) {
            for (int digit = 1; digit <= 9; ++digit) {
              if ((union_mask >> digit & 1u) != 0) remove(cell, digit);
            }
          }
        }
        if (eliminations.size() > before) return true;
      }
    }
    return false;
  }

  bool fish(int k) {
    for (int digit = 1; digit <= 9; ++digit) {
      for (int base = 0; base < 18; base += 9) {
        const int cover = 9 - base;
        for (unsigned set = 0; set < 512; ++set) {
          if (std::popcount(set) != k) continue;
          unsigned covers = 0;
          bool usable = true;
          for (int i = 0; i < 9; ++i) {
            if ((set >> i & 1u) == 0) continue;
            const unsigned places = board_.places(base + i, digit);
            usable = usable && places != 0;
            covers |= places;
          }
          if (!usable || std::popcount(covers) != k) continue;
          const auto before = eliminations.size();
          for (int j = 0; j < 9; ++j) {
            if ((covers >> j & 1u) == 0) continue;
            for (int i = 0; i < 9; ++i) {
              if ((set >> i & 1u) == 0)
                remove(unit_cells[static_cast<std::size_t>(cover + j)][static_cast<std::size_t>(i)],
                       digit);
            }
          }
          if (eliminations.size() > before) return true;
        }
      }
    }
    return false;
  }

  // A pivot and two pincers: the digit the pincers share leaves every cell that
  // sees both of them (and the pivot, when the pivot holds it too).
  bool wing(int pivot_size) {
    for (int pivot = 0; pivot < cell_count; ++pivot) {
      const unsigned p = board_.candidates(pivot);
      if (std::popcount(p) != pivot_size) continue;
      for (const auto a : cell_peers[static_cast<std::size_t>(pivot)]) {
        for (const auto b : cell_peers[static_cast<std::size_t>(pivot)]) {
          const unsigned ca = board_.candidates(a);
          const unsigned cb = board_.candidates(b);
          if (a >= b || std::popcount(ca) != 2 || std::popcount(cb) != 2 || ca == cb) continue;
          const unsigned z = ca & cb;
          if (std::popcount(z) != 1 || (ca | cb) != (p | z) || (pivot_size == 3) != ((p & z) != 0))
            continue;
          const int digit = std::countr_zero(z);
          const auto before = eliminations.size();
          for (int cell = 0; cell < cell_count; ++cell) {
            if (cell == pivot || cell == a || cell == b) continue;
            if (are_peers(cell, a) && are_peers(cell, b) &&
                (pivot_size == 2 || are_peers(cell, pivot)))
              remove(cell, digit);
          }
          if (eliminations.size() > before) return true;
        }
      }
    }
    return false;
  }
  bool xy_wing() { return wing(2); }
  bool xyz_wing() { return wing(3); }

  CandidateBoard& board_;
};

// Every field a step shows or applies.
std::string step_difference(const Step& a, const Step& b) {
  if (a.technique != b.technique) return "technique";
  if (a.value_tenths != b.value_tenths) return "value";
  if (a.chain != b.chain) return "chain";
  if (a.cells != b.cells || a.digits != b.digits || a.units != b.units) return "reason";
  if (a.placements != b.placements || a.eliminations != b.eliminations) return "conclusion";
  return "";
}

constexpr unsigned digits(std::initializer_list<int> list) {
  unsigned mask = 0;
  for (const int digit : list) mask |= 1u << digit;
  return mask;
}
constexpr unsigned all_nine = 0x3FEu;

struct CellCandidates {
  int row;
  int column;
  unsigned candidates;
};

// A board of empty cells: `background` in each, the pattern's cells as given.
CandidateBoard board_of(unsigned background, const std::vector<CellCandidates>& pattern) {
  CandidateBoard board = CandidateBoard::from_grid(Grid{});
  for (int cell = 0; cell < cell_count; ++cell) board.set_candidates(cell, background);
  for (const auto& [row, column, candidates] : pattern)
    board.set_candidates(cell_at(row, column), candidates);
  return board;
}

struct BoardCase {
  const char* name;
  unsigned background;
  std::vector<CellCandidates> pattern;
  std::optional<Technique> technique;  // none: no chain applies
  int value_tenths;
  int chain_size;
  std::vector<Candidate> eliminations;
};

// Rows and columns from 0 in the patterns; candidates as (cell, digit).
const BoardCase board_cases[] = {
    // Digit 1 only in the pattern: columns 1 and 6 hold it twice each, joined
    // in row 5; r1c5 sees both far ends.
    {"turbot fish",
     digits({2, 3, 4, 5, 6, 7, 8, 9}),
     {{0, 0, all_nine},
      {4, 0, all_nine},
      {4, 5, all_nine},
      {1, 5, all_nine},
      {0, 4, all_nine},
      {0, 8, all_nine},
      {2, 3, all_nine}},
     Technique::forcing_x_chain,
     66,
     6,
     {{cell_at(0, 4), 1}}},
    {"turbot fish with a third place in a column",
     digits({2, 3, 4, 5, 6, 7, 8, 9}),
     {{0, 0, all_nine},
      {4, 0, all_nine},
      {4, 5, all_nine},
      {1, 5, all_nine},
      {0, 4, all_nine},
      {0, 8, all_nine},
      {2, 3, all_nine},
      {7, 5, all_nine}},
     std::nullopt,
     0,
     0,
     {}},
    // Rows 1 and 7 hold 1 twice each, in the same columns, which hold it more.
    {"X-cycle of four",
     digits({2, 3, 4, 5, 6, 7, 8, 9}),
     {{0, 0, all_nine},
      {0, 4, all_nine},
      {6, 0, all_nine},
      {6, 4, all_nine},
      {3, 0, all_nine},
      {3, 4, all_nine},
      {3, 7, all_nine}},
     Technique::x_cycle,
     65,
     4,
     {{cell_at(3, 0), 1}, {cell_at(3, 4), 1}}},
    {"X-cycle with a third place in a row",
     digits({2, 3, 4, 5, 6, 7, 8, 9}),
     {{0, 0, all_nine},
      {0, 4, all_nine},
      {6, 0, all_nine},
      {6, 4, all_nine},
      {3, 0, all_nine},
      {3, 4, all_nine},
      {3, 7, all_nine},
      {6, 8, all_nine}},
     std::nullopt,
     0,
     0,
     {}},
    // Four cells of two candidates, each sharing one with the next.
    {"Y-cycle of four cells",
     all_nine,
     {{0, 0, digits({1, 2})},
      {0, 5, digits({2, 3})},
      {4, 5, digits({3, 4})},
      {4, 0, digits({4, 1})}},
     Technique::y_cycle,
     66,
     8,
     {}},
    // The pivot r1c1 and its pincers r1c5 and r5c1: r5c5 sees both pincers.
    {"chain through cells of two",
     all_nine,
     {{0, 0, digits({1, 2})}, {0, 4, digits({1, 3})}, {4, 0, digits({2, 3})}},
     Technique::forcing_chain,
     71,
     8,
     {{cell_at(4, 4), 3}}},
    {"chain through cells of two with nothing to see both ends",
     all_nine,
     {{0, 0, digits({1, 2})},
      {0, 4, digits({1, 3})},
      {4, 0, digits({2, 3})},
      {4, 4, digits({4, 5, 6, 7, 8, 9})}},
     std::nullopt,
     0,
     0,
     {}},
    // 1 and 2 only in r1c1 and r1c5 of row 1: one of them holds 1, the other 2.
    {"cycle of both kinds",
     all_nine,
     {{0, 0, digits({1, 2, 3})},
      {0, 4, digits({1, 2, 4})},
      {0, 1, digits({3, 4, 5, 6, 7, 8, 9})},
      {0, 2, digits({3, 4, 5, 6, 7, 8, 9})},
      {0, 3, digits({3, 4, 5, 6, 7, 8, 9})},
      {0, 5, digits({3, 4, 5, 6, 7, 8, 9})},
      {0, 6, digits({3, 4, 5, 6, 7, 8, 9})},
      {0, 7, digits({3, 4, 5, 6, 7, 8, 9})},
      {0, 8, digits({3, 4, 5, 6, 7, 8, 9})}},
     Technique::xy_cycle,
     70,
     4,
     {{cell_at(0, 0), 3}, {cell_at(0, 4), 4}}},
    {"cycle of both kinds with a third 2 in the row",
     all_nine,
     {{0, 0, digits({1, 2, 3})},
      {0, 4, digits({1, 2, 4})},
      {0, 1, digits({3, 4, 5, 6, 7, 8, 9})},
      {0, 2, digits({3, 4, 5, 6, 7, 8, 9})},
      {0, 3, digits({3, 4, 5, 6, 7, 8, 9})},
      {0, 5, digits({3, 4, 5, 6, 7, 8, 9})},
      {0, 6, digits({3, 4, 5, 6, 7, 8, 9})},
      {0, 7, digits({3, 4, 5, 6, 7, 8, 9})},
      {0, 8, digits({2, 3, 4, 5, 6, 7, 8, 9})}},
     std::nullopt,
     0,
     0,
     {}},
};

TEST(ChainsOnBoards, FindTheChainOfEachKindAndNoneOnANearMiss) {
  for (const auto& test : board_cases) {
    SCOPED_TRACE(test.name);
    const CandidateBoard board = board_of(test.background, test.pattern);
    const auto step = find_chain_step(board);
    if (!test.technique) {
      EXPECT_FALSE(step.has_value());
      EXPECT_FALSE(testing::reference_find_chain_step(board).has_value());
      continue;
    }
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, *test.technique);
    EXPECT_EQ(step->value_tenths, test.value_tenths);
    EXPECT_EQ(step->chain.size(), static_cast<std::size_t>(test.chain_size));
    EXPECT_EQ(chain_fault(board, *step), "");
    const auto reference = testing::reference_find_chain_step(board);
    ASSERT_TRUE(reference.has_value());
    EXPECT_EQ(step_difference(*step, *reference), "");
    EXPECT_TRUE(step->placements.empty());
    if (!test.eliminations.empty()) {
      EXPECT_EQ(step->eliminations, test.eliminations);
    }
  }
}

// Around a loop of cells of two, each digit shared between two cells leaves
// every other cell that sees both: 2 in row 1, 3 in column 6, 4 in row 5 and 1
// in column 1, seven cells each.
TEST(ChainsOnBoards, ALoopClearsTheUnitsOfItsWeakLinks) {
  const CandidateBoard board = board_of(all_nine, {{0, 0, digits({1, 2})},
                                                   {0, 5, digits({2, 3})},
                                                   {4, 5, digits({3, 4})},
                                                   {4, 0, digits({4, 1})}});
  const auto step = find_chain_step(board);
  ASSERT_TRUE(step.has_value());
  std::vector<Candidate> expected;
  for (int cell = 0; cell < cell_count; ++cell) {
    const int row = row_of(cell);
    const int column = column_of(cell);
    const bool in_loop = (row == 0 || row == 4) && (column == 0 || column == 5);
    if (in_loop) continue;
    for (int digit = 1; digit <= 4; ++digit) {
      if ((digit == 2 && row == 0) || (digit == 3 && column == 5) || (digit == 4 && row == 4) ||
          (digit == 1 && column == 0))
        expected.push_back({cell, digit});
    }
  }
  EXPECT_EQ(step->eliminations, expected);
}

std::string data_path(const std::string& name) {
  return std::string(NUPERIKA_LOGIC_DATA) + "/" + name;
}

struct RatedPuzzle {
  std::string puzzle;
  int er_tenths = 0;
  std::string technique;
};

std::vector<RatedPuzzle> read_rated(const std::string& path) {
  std::vector<RatedPuzzle> puzzles;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    RatedPuzzle rated;
    std::string er;
    std::string ep;
    std::string ed;
    std::getline(fields, rated.puzzle, '\t');
    std::getline(fields, er, '\t');
    std::getline(fields, ep, '\t');
    std::getline(fields, ed, '\t');
    std::getline(fields, rated.technique);
    rated.er_tenths = static_cast<int>(std::stod(er) * 10 + 0.5);
    puzzles.push_back(rated);
  }
  return puzzles;
}

// Every puzzle of the rated file, by the simple steps and the chains in turn:
// each conclusion of a chain keeps the answer, each chain's links hold, and the
// step is the one the first, plain search chose. The chains' values are set
// beside the file's own ratings.
TEST(ChainsOnRatedPuzzles, KeepTheAnswerAndHoldTheirLinks) {
  const auto puzzles = read_rated(data_path("se-rated.txt"));
  ASSERT_EQ(puzzles.size(), 1500u);
  int calls = 0;
  int found = 0;
  int puzzles_with_chains = 0;
  int stuck = 0;
  double seconds = 0;
  double stuck_seconds = 0;
  double reference_seconds = 0;
  // For the puzzles the file rates by a chain: ours the same, within 0.1, above, below.
  std::map<std::string, std::array<int, 5>> agreement;
  std::map<Technique, int> techniques;
  for (const auto& rated : puzzles) {
    Grid answer{};
    ASSERT_EQ(count_answers(grid_from(rated.puzzle), 2, &answer), 1) << rated.puzzle;
    CandidateBoard board = CandidateBoard::from_grid(grid_from(rated.puzzle));
    int highest = 0;
    bool sound = true;
    while (sound && !board.is_solved()) {
      SimpleSteps simple(board);
      if (simple.apply_one()) {
        for (const auto& [cell, digit] : simple.placements)
          sound = sound && digit == answer_digit(answer, cell);
        for (const auto& [cell, digit] : simple.eliminations)
          sound = sound && digit != answer_digit(answer, cell);
        ASSERT_TRUE(sound) << "the test's own simple steps went wrong on " << rated.puzzle;
        continue;
      }
      ++calls;
      const auto begin = std::chrono::steady_clock::now();
      const auto step = find_chain_step(board);
      const double took =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      seconds += took;
      const auto reference_begin = std::chrono::steady_clock::now();
      const auto reference = testing::reference_find_chain_step(board);
      reference_seconds +=
          std::chrono::duration<double>(std::chrono::steady_clock::now() - reference_begin).count();
      ASSERT_EQ(step.has_value(), reference.has_value()) << rated.puzzle;
      if (step) {
        ASSERT_EQ(step_difference(*step, *reference), "") << rated.puzzle;
      }
      if (!step) {
        stuck_seconds += took;
        ++stuck;
        break;
      }
      ++found;
      ++techniques[step->technique];
      if (highest == 0) ++puzzles_with_chains;
      highest = std::max(highest, step->value_tenths);
      EXPECT_EQ(chain_fault(board, *step), "") << rated.puzzle;
      EXPECT_FALSE(step->placements.empty() && step->eliminations.empty()) << rated.puzzle;
      for (const auto& [cell, digit] : step->placements) {
        EXPECT_EQ(digit, answer_digit(answer, cell)) << rated.puzzle << " cell " << cell;
        sound = sound && digit == answer_digit(answer, cell);
      }
      for (const auto& [cell, digit] : step->eliminations) {
        EXPECT_TRUE(board.has(cell, digit)) << rated.puzzle << " cell " << cell;
        EXPECT_NE(digit, answer_digit(answer, cell)) << rated.puzzle << " cell " << cell;
        sound = sound && digit != answer_digit(answer, cell);
      }
      for (const auto& [cell, digit] : step->eliminations) board.eliminate(cell, digit);
      for (const auto& [cell, digit] : step->placements) board.place(cell, digit);
    }
    if (rated.er_tenths >= 65 && rated.er_tenths < 75 && board.is_solved()) {
      auto& row = agreement[rated.technique];
      const int difference = highest - rated.er_tenths;
      ++row[difference == 0 ? 0 : std::abs(difference) == 1 ? 1 : difference > 0 ? 2 : 3];
      ++row[4];
    }
  }
  std::printf(
      "chain calls %d, found %d (%d puzzles), none found %d; %.1f us a call, %.1f us a call that "
      "finds none; the plain search %.1f us a call\n",
      calls, found, puzzles_with_chains, stuck, calls == 0 ? 0.0 : seconds * 1e6 / calls,
      stuck == 0 ? 0.0 : stuck_seconds * 1e6 / stuck,
      calls == 0 ? 0.0 : reference_seconds * 1e6 / calls);
  for (const auto& [technique, count] : techniques)
    std::printf("  %s: %d\n", std::string(technique_name(technique)).c_str(), count);
  std::printf(
      "the file's chain ratings (6.5 to 7.4), ours: equal, within 0.1, higher, lower, of\n");
  for (const auto& [name, row] : agreement)
    std::printf("  %-22s %4d %4d %4d %4d %4d\n", name.c_str(), row[0], row[1], row[2], row[3],
                row[4]);
}

}  // namespace
}  // namespace nuperika
