#include "solver/answer_counter.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include "solver/digit_masks.hpp"
#include "solver/digit_planes.hpp"

namespace nuperika {

namespace {

constexpr int cell_count = grid_size * grid_size;
constexpr int unit_count = 3 * grid_size;
constexpr int peer_count = 20;
constexpr int segment_count = 2 * unit_count;  // where a row or a column crosses a box
constexpr std::uint32_t all_units = (1u << unit_count) - 1;

// Cells are numbered 0..80 in reading order; units are the rows 0..8, the
// columns 9..17 and the boxes 18..26.
struct Layout {
  std::array<std::array<std::uint8_t, grid_size>, unit_count> unit_cells;
  std::array<std::array<std::uint8_t, 3>, cell_count> cell_units;
  std::array<std::uint32_t, cell_count> unit_bits;  // the same three units as bits of a set
  // The other cells of a cell's row, column and box, each once.
  std::array<std::array<std::uint8_t, peer_count>, cell_count> peers;
  // The three cells where a row or a column crosses a box: row y and stack s
  // are segment 3y + s, column x and band t segment 27 + 3x + t.
  std::array<std::array<std::uint8_t, box_size>, segment_count> segment_cells;
  // For each segment, the other two of its line and then the other two of its box.
  std::array<std::array<std::uint8_t, 4>, segment_count> segment_others;
};

constexpr Layout make_layout() {
  Layout layout{};
  for (int cell = 0; cell < cell_count; ++cell) {
    const int y = cell / grid_size;
    const int x = cell % grid_size;
    const int box = (y / box_size) * box_size + x / box_size;
    const int in_box = (y % box_size) * box_size + x % box_size;
    layout.unit_cells[y][x] = static_cast<std::uint8_t>(cell);
    layout.unit_cells[grid_size + x][y] = static_cast<std::uint8_t>(cell);
    layout.unit_cells[2 * grid_size + box][in_box] = static_cast<std::uint8_t>(cell);
    layout.cell_units[cell] = {static_cast<std::uint8_t>(y),
                               static_cast<std::uint8_t>(grid_size + x),
                               static_cast<std::uint8_t>(2 * grid_size + box)};
    layout.unit_bits[cell] = (1u << y) | (1u << (grid_size + x)) | (1u << (2 * grid_size + box));
    int peers = 0;
    for (int other = 0; other < cell_count; ++other) {
      const int oy = other / grid_size;
      const int ox = other % grid_size;
      const bool same_box = oy / box_size == y / box_size && ox / box_size == x / box_size;
      if (other != cell && (oy == y || ox == x || same_box)) {
        layout.peers[cell][peers++] = static_cast<std::uint8_t>(other);
      }
    }
  }
  for (int line = 0; line < grid_size; ++line) {
    for (int across = 0; across < box_size; ++across) {
      for (int k = 0; k < box_size; ++k) {
        const int along = across * box_size + k;
        layout.segment_cells[line * box_size + across][k] =
            static_cast<std::uint8_t>(line * grid_size + along);
        layout.segment_cells[unit_count + line * box_size + across][k] =
            static_cast<std::uint8_t>(along * grid_size + line);
      }
      const int within = line % box_size;
      for (int half = 0; half < 2; ++half) {
        const int segment = half * unit_count + line * box_size + across;
        layout.segment_others[segment] = {
            static_cast<std::uint8_t>(segment - across + (across + 1) % box_size),
            static_cast<std::uint8_t>(segment - across + (across + 2) % box_size),
            static_cast<std::uint8_t>(segment + box_size * ((within + 1) % box_size - within)),
            static_cast<std::uint8_t>(segment + box_size * ((within + 2) % box_size - within))};
      }
    }
  }
  return layout;
}

constexpr Layout layout = make_layout();

// One state of the count. Each trial works on a copy, so that a trial that
// fails leaves nothing to undo.
struct Board {
  // The candidates of each open cell; 0 once the cell is settled (a given, or a
  // digit placed by the count). An open cell never stays without candidates:
  // the board has no answer then, and the count drops it.
  std::array<std::uint16_t, cell_count> candidates;
  std::array<std::uint16_t, unit_count> settled;  // the digits settled in each unit
  int open;
  // The units where a cell was settled or lost a candidate since hidden singles
  // were last looked for: only there can a new one be.
  std::uint32_t changed;
  // Where each settled cell's digit is written: one record for a whole search,
  // shared by its trials. A trial that fails leaves digits behind, but only in
  // cells still open on the boards before it, which any trial that goes on
  // from them settles and writes anew; so once every cell is settled, the
  // record holds the answer.
  std::uint8_t* digits;
};

bool is_single(unsigned mask) { return (mask & (mask - 1)) == 0; }

// Settles `digit` (a bit) in `cell`, an open cell that has it as a candidate,
// and then every cell that this leaves with a single candidate. False when it
// leaves a cell with none.
bool settle(Board& board, int cell, unsigned digit) {
  // Cells left with a single candidate, not yet settled. A cell comes here at
  // most once, since losing its last candidate ends the trial.
  std::array<std::uint8_t, cell_count> singles;
  int single_count = 0;
  for (;;) {
    board.candidates[cell] = 0;
    board.digits[cell] = static_cast<std::uint8_t>(std::countr_zero(digit));
    --board.open;
    board.changed |= layout.unit_bits[cell];
    for (const std::uint8_t unit : layout.cell_units[cell]) {
      board.settled[unit] = static_cast<std::uint16_t>(board.settled[unit] | digit);
    }
    for (const std::uint8_t peer : layout.peers[cell]) {
      const unsigned before = board.candidates[peer];
      if ((before & digit) == 0) continue;
      const unsigned after = before ^ digit;
      if (after == 0) return false;
      board.candidates[peer] = static_cast<std::uint16_t>(after);
      board.changed |= layout.unit_bits[peer];
      if (is_single(after)) singles[single_count++] = peer;
    }
    if (single_count == 0) return true;
    cell = singles[--single_count];
    digit = board.candidates[cell];
  }
}

// Settles every digit that has a single place left in a unit, and what follows
// from it, until no unit has such a digit; it looks only at the units that
// changed. False when a digit has no place left in a unit, or one cell is the
// only place of two digits.
bool settle_hidden_singles(Board& board) {
  while (board.changed != 0) {
    const std::uint32_t look = board.changed;
    board.changed = 0;
    for (std::uint32_t rest = look; rest != 0; rest &= rest - 1) {
      const int unit = std::countr_zero(rest);
      if (board.settled[unit] == all_digits) continue;
      unsigned once = 0;
      unsigned twice = 0;
      for (const std::uint8_t cell : layout.unit_cells[unit]) {
        const unsigned candidates = board.candidates[cell];
        twice |= once & candidates;
        once |= candidates;
      }
      if ((once | board.settled[unit]) != all_digits) return false;
      const unsigned lone = once & ~twice;
      if (lone == 0) continue;
      // Settling one cell may settle others of the unit; what it takes away
      // shows in the next round.
      for (const std::uint8_t cell : layout.unit_cells[unit]) {
        const unsigned digit = board.candidates[cell] & lone;
        if (digit == 0) continue;
        if (!is_single(digit) || !settle(board, cell, digit)) return false;
      }
    }
  }
  return true;
}

// Takes `digits` from the candidates of the cells of a segment, settling any
// cell this leaves with one. False when a cell is left with none; `removed`
// tells whether anything was taken.
bool remove_from_segment(Board& board, int segment, unsigned digits, bool& removed) {
  for (const std::uint8_t cell : layout.segment_cells[segment]) {
    const unsigned before = board.candidates[cell];
    if ((before & digits) == 0) continue;
    const unsigned after = before & ~digits;
    if (after == 0) return false;
    removed = true;
    board.candidates[cell] = static_cast<std::uint16_t>(after);
    board.changed |= layout.unit_bits[cell];
    if (is_single(after) && !settle(board, cell, after)) return false;
  }
  return true;
}

// Locked candidates: a digit whose places in a box all lie in one row (or
// column) leaves the rest of that row, and one whose places in a row all lie
// in one box leaves the rest of the box. Taking candidates away only ever
// narrows what is left, so each conclusion drawn from the places as they stood
// at the start stays sound. False when a cell is left without candidates.
bool settle_locked_candidates(Board& board, bool& removed) {
  // Written out by rows and columns rather than through the segments' cells,
  // which the compiler turns into far fewer instructions.
  std::array<std::uint16_t, segment_count> places;
  const std::array<std::uint16_t, cell_count>& candidates = board.candidates;
  for (int segment = 0; segment < unit_count; ++segment) {
    const int first = segment * box_size;
    places[segment] = static_cast<std::uint16_t>(candidates[first] | candidates[first + 1] |
                                                 candidates[first + 2]);
  }
  for (int band = 0; band < box_size; ++band) {
    for (int x = 0; x < grid_size; ++x) {
      const int first = band * box_size * grid_size + x;
      places[unit_count + x * box_size + band] = static_cast<std::uint16_t>(
          candidates[first] | candidates[first + grid_size] | candidates[first + 2 * grid_size]);
    }
  }
  for (int segment = 0; segment < segment_count; ++segment) {
    const std::array<std::uint8_t, 4>& others = layout.segment_others[segment];
    const unsigned here = places[segment];
    const unsigned rest_of_line = places[others[0]] | places[others[1]];
    const unsigned rest_of_box = places[others[2]] | places[others[3]];
    // Only digits that are still somewhere to take away.
    const unsigned pointing = here & ~rest_of_box & rest_of_line;
    const unsigned claiming = here & ~rest_of_line & rest_of_box;
    if (pointing != 0 && (!remove_from_segment(board, others[0], pointing, removed) ||
                          !remove_from_segment(board, others[1], pointing, removed))) {
      return false;
    }
    if (claiming != 0 && (!remove_from_segment(board, others[2], claiming, removed) ||
                          !remove_from_segment(board, others[3], claiming, removed))) {
      return false;
    }
  }
  return true;
}

// Hidden singles and, when `locked`, locked candidates, each after the other,
// until neither finds anything.
bool propagate(Board& board, bool locked) {
  for (;;) {
    if (!settle_hidden_singles(board)) return false;
    if (board.open == 0 || !locked) return true;
    bool removed = false;
    if (!settle_locked_candidates(board, removed)) return false;
    if (!removed) return true;
  }
}

// Where a search step branches: on the candidates of a cell, or on the places
// left to a digit in a unit.
struct Branch {
  std::uint8_t cell_or_unit;
  bool on_places;
  std::uint16_t digit;    // the digit placed, for a branch on places
  std::uint16_t options;  // candidates of the cell, or places 0..8 of the unit
};

// A depth-first count of the answers below a board that can stop after a
// number of trials and go on later, so that searches in different orders can
// take turns.
class Search {
 public:
  // How a search chooses and what it concludes after each trial.
  struct Order {
    bool places_first;  // a digit's two places before a cell's two candidates
    bool locked;        // locked candidates after the singles
    bool shuffled;      // where to start looking and which option first drawn from the seed
  };

  // The board has an open cell and nothing left that the order concludes.
  Search(const Board& root, Order order, std::uint32_t seed) : order_(order), seed_(seed) {
    std::copy_n(root.digits, cell_count, digits_.begin());
    frames_[0].board = root;
    frames_[0].board.digits = digits_.data();
    frames_[0].branch = choose(root);
    depth_ = 1;
  }
  // Its boards write into its own record of digits.
  Search(const Search&) = delete;
  Search& operator=(const Search&) = delete;

  bool finished() const { return depth_ == 0; }
  int found() const { return found_; }
  // The digits of the first answer found, for the cells the root had open.
  const std::array<std::uint8_t, cell_count>& first_answer() const { return first_answer_; }

  // Goes on for at most `trials` trials, or until `bound` answers are found or
  // nothing is left to try.
  void run(std::int64_t trials, int bound) {
    while (depth_ > 0 && found_ < bound && trials > 0) {
      Frame& frame = frames_[depth_ - 1];
      Branch& branch = frame.branch;
      if (branch.options == 0) {
        --depth_;
        continue;
      }
      const unsigned option = take(branch.options);
      branch.options = static_cast<std::uint16_t>(branch.options & ~option);
      --trials;
      Board& trial = frames_[depth_].board;
      trial = frame.board;
      bool fits = false;
      if (branch.on_places) {
        const int cell = layout.unit_cells[branch.cell_or_unit][std::countr_zero(option)];
        fits = settle(trial, cell, branch.digit);
      } else {
        fits = settle(trial, branch.cell_or_unit, option);
      }
      if (!fits || !propagate(trial, order_.locked)) continue;
      if (trial.open == 0) {
        if (found_++ == 0) first_answer_ = digits_;
        continue;
      }
      frames_[depth_].branch = choose(trial);
      ++depth_;
    }
  }

 private:
  struct Frame {
    Board board;
    Branch branch;
  };

  // xorshift32: cheap, and the same on every machine.
  std::uint32_t next() {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return seed_;
  }

  // One option of a mask that has some: the lowest, or one drawn.
  unsigned take(unsigned options) {
    if (order_.shuffled) {
      for (std::uint32_t skip = next() % digit_count[options]; skip > 0; --skip) {
        options &= options - 1;
      }
    }
    return options & (0u - options);
  }

  // A digit with two places left in a unit, or the cell with the fewest
  // candidates, in the order of the search. Among equals each takes the one
  // where the fewest digits are settled around it: measured on puzzles with no
  // answer, the slowest to count, that makes the searches many times smaller
  // than taking the first.
  Branch choose(const Board& board) {
    if (order_.places_first) {
      if (const std::optional<Branch> pair = two_places(board)) return *pair;
      return fewest_candidates(board);
    }
    const Branch cell = fewest_candidates(board);
    if (digit_count[cell.options] == 2) return cell;
    if (const std::optional<Branch> pair = two_places(board)) return *pair;
    return cell;
  }

  // A digit with two places in the unit with the fewest settled digits that
  // has one.
  std::optional<Branch> two_places(const Board& board) {
    const int offset = order_.shuffled ? static_cast<int>(next() % unit_count) : 0;
    int best = -1;
    int best_settled = grid_size + 1;
    unsigned best_pairs = 0;
    for (int k = 0; k < unit_count; ++k) {
      int unit = offset + k;
      if (unit >= unit_count) unit -= unit_count;
      const int settled = digit_count[board.settled[unit]];
      if (settled >= best_settled) continue;
      unsigned once = 0;
      unsigned twice = 0;
      unsigned thrice = 0;
      for (const std::uint8_t cell : layout.unit_cells[unit]) {
        const unsigned candidates = board.candidates[cell];
        thrice |= twice & candidates;
        twice |= once & candidates;
        once |= candidates;
      }
      const unsigned pairs = twice & ~thrice;
      if (pairs == 0) continue;
      best = unit;
      best_settled = settled;
      best_pairs = pairs;
    }
    if (best < 0) return std::nullopt;
    const unsigned digit = take(best_pairs);
    unsigned places = 0;
    for (int place = 0; place < grid_size; ++place) {
      if ((board.candidates[layout.unit_cells[best][place]] & digit) != 0) places |= 1u << place;
    }
    return Branch{static_cast<std::uint8_t>(best), true, static_cast<std::uint16_t>(digit),
                  static_cast<std::uint16_t>(places)};
  }

  // The open cell with the fewest candidates, and among those the one whose
  // row, column and box have the fewest settled digits.
  Branch fewest_candidates(const Board& board) {
    const int offset = order_.shuffled ? static_cast<int>(next() % cell_count) : 0;
    int best = 0;
    int best_score = std::numeric_limits<int>::max();
    for (int k = 0; k < cell_count; ++k) {
      int cell = offset + k;
      if (cell >= cell_count) cell -= cell_count;
      const unsigned candidates = board.candidates[cell];
      if (candidates == 0) continue;
      const std::array<std::uint8_t, 3>& units = layout.cell_units[cell];
      const int settled = digit_count[board.settled[units[0]]] +
                          digit_count[board.settled[units[1]]] +
                          digit_count[board.settled[units[2]]];
      // Settled digits count for less than one candidate: at most 24 around an open cell.
      const int score = digit_count[candidates] * unit_count + settled;
      if (score < best_score) {
        best = cell;
        best_score = score;
      }
    }
    return Branch{static_cast<std::uint8_t>(best), false, 0, board.candidates[best]};
  }

  // Each level settles a cell, so the search is at most 81 deep.
  std::array<Frame, cell_count + 1> frames_;
  std::array<std::uint8_t, cell_count> digits_{};
  std::array<std::uint8_t, cell_count> first_answer_{};
  int depth_ = 0;
  int found_ = 0;
  Order order_;
  std::uint32_t seed_;
};

// The first turns are short, so that a search trapped early costs little; each
// turn doubles, so that all of them together take a few times the shortest
// search that finishes.
constexpr std::int64_t first_turn = 64;

// Two searches go on from turn to turn: one led by places that takes locked
// candidates, and one led by cells that takes singles only, from a board with
// no locked candidates taken. Between their turns, searches in drawn orders
// start afresh, one led by each, with half a turn each. Every order of search
// has puzzles whose first choices lead it into a large part without answers,
// seldom the same for all of them, and restarting keeps an unlucky draw from
// costing more than half a turn. Any search that finishes, by finding `bound`
// answers or trying every way, gives the count.
// The count, with the digits of the first answer found when there is one.
struct Count {
  int answers = 0;
  std::array<std::uint8_t, cell_count> first{};
};

Count result_of(const Search& search) { return {search.found(), search.first_answer()}; }

Count count_from(const Board& singles_root, const Board& locked_root, int bound) {
  std::array<Search, 2> steady{Search(locked_root, {true, true, false}, 0),
                               Search(singles_root, {false, false, false}, 0)};
  std::uint32_t seed = 0;
  for (std::int64_t turn = first_turn;; turn *= 2) {
    for (Search& search : steady) {
      search.run(turn, bound);
      if (search.finished() || search.found() >= bound) return result_of(search);
    }
    for (const bool places_first : {true, false}) {
      seed += 0x9E3779B9u;  // never 0, which xorshift would keep
      Search drawn(locked_root, {places_first, true, true}, seed);
      drawn.run(turn / 2, bound);
      if (drawn.finished() || drawn.found() >= bound) return result_of(drawn);
    }
  }
}

// The board of the givens alone: the digits of each unit and the candidates
// of each empty cell, nothing settled. False when the givens clash or leave an
// empty cell without candidates.
bool board_of_givens(const Grid& grid, Board& board) {
  for (int y = 0, cell = 0; y < grid_size; ++y) {
    for (int x = 0; x < grid_size; ++x, ++cell) {
      const int value = grid[y][x];
      if (value < 1 || value > 9) continue;
      const unsigned digit = 1u << value;
      const std::array<std::uint8_t, 3>& units = layout.cell_units[cell];
      std::array<std::uint16_t, unit_count>& settled = board.settled;
      if (((settled[units[0]] | settled[units[1]] | settled[units[2]]) & digit) != 0) {
        return false;  // a clash among the givens
      }
      for (const std::uint8_t unit : units) {
        settled[unit] = static_cast<std::uint16_t>(settled[unit] | digit);
      }
    }
  }
  for (int y = 0, cell = 0; y < grid_size; ++y) {
    for (int x = 0; x < grid_size; ++x, ++cell) {
      if (grid[y][x] != 0) continue;
      const std::array<std::uint8_t, 3>& units = layout.cell_units[cell];
      const unsigned taken =
          board.settled[units[0]] | board.settled[units[1]] | board.settled[units[2]];
      const unsigned candidates = ~taken & all_digits;
      if (candidates == 0) return false;
      board.candidates[cell] = static_cast<std::uint16_t>(candidates);
      ++board.open;
    }
  }
  return true;
}

// Settles every cell of the givens' board that has a single candidate, and
// marks every unit for the hidden singles. False when that leaves no answer.
bool settle_singles(Board& board) {
  for (int cell = 0; cell < cell_count; ++cell) {
    const unsigned candidates = board.candidates[cell];
    if (candidates != 0 && is_single(candidates) && !settle(board, cell, candidates)) return false;
  }
  board.changed = all_units;
  return true;
}

// The givens and the cells settled before any search, and whether they leave
// the grid open, settled, or without an answer.
Count count_grid(const Grid& grid, int bound, std::array<std::uint8_t, cell_count>& digits) {
  Board board{};
  board.digits = digits.data();
  if (!board_of_givens(grid, board) || !settle_singles(board)) return {};
  if (!propagate(board, false)) return {};
  if (board.open == 0) return {1, digits};
  const Board singles_root = board;
  if (!propagate(board, true)) return {};
  if (board.open == 0) return {1, digits};
  return count_from(singles_root, board, bound);
}

// Narrows a board of the puzzle to the answers that keep the answer's digit in
// each of `kept` and have another in `differing`: false when there is none to
// be seen at once. A cell already settled holds the answer's digit, since
// every answer of the board does and the answer is one of them.
bool keep_and_differ(Board& board, const Grid& answer, std::span<const int> kept, int differing) {
  const auto digit_of = [&answer](int cell) {
    return 1u << answer[cell / grid_size][cell % grid_size];
  };
  for (const int cell : kept) {
    const unsigned digit = digit_of(cell);
    const unsigned candidates = board.candidates[cell];
    if (candidates == 0) continue;
    if ((candidates & digit) == 0 || !settle(board, cell, digit)) return false;
  }
  const unsigned candidates = board.candidates[differing];
  const unsigned others = candidates & ~digit_of(differing);
  if (others == 0) return false;
  board.candidates[differing] = static_cast<std::uint16_t>(others);
  board.changed |= layout.unit_bits[differing];
  return !is_single(others) || settle(board, differing, others);
}

// Whether the givens, with the answer's digits in `kept`, leave `cell`
// nothing but the answer's digit: a check on the cell's peers alone, which
// settles a good part of the cells a digging takes away. A cell not empty in
// the puzzle counts as holding its digit.
bool forced_by_peers(const Grid& puzzle, const Grid& answer, std::span<const int> kept, int cell) {
  const auto digit_in = [](const Grid& grid, int at) {
    return grid[at / grid_size][at % grid_size];
  };
  if (digit_in(puzzle, cell) != 0) return true;
  unsigned taken = 0;
  for (const std::uint8_t peer : layout.peers[cell]) {
    const int value = digit_in(puzzle, peer);
    if (value >= 1 && value <= 9) taken |= 1u << value;
  }
  for (const int at : kept) {
    if (at == cell) return true;
    const std::array<std::uint8_t, peer_count>& peers = layout.peers[cell];
    if (std::find(peers.begin(), peers.end(), at) != peers.end())
      taken |= 1u << digit_in(answer, at);
  }
  return (~taken & all_digits) == 1u << digit_in(answer, cell);
}

// Boards that the search near the first answer may try: enough for most of
// the answers there, few beside the search that stands behind it.
constexpr int near_budget = 32;

}  // namespace

DiggingChecks::DiggingChecks(const Grid& answer)
    : answer_(answer), swap_(answer), givens_(answer) {}

DiggingChecks::DiggingChecks(const Grid& answer, const Grid& puzzle)
    : answer_(answer), swap_(answer, puzzle), givens_(puzzle) {}

void DiggingChecks::empty(int cell) {
  swap_.empty(cell);
  givens_.empty(cell, answer_[cell / grid_size][cell % grid_size]);
}

void DiggingChecks::fill(int cell) {
  swap_.fill(cell);
  givens_.fill(cell, answer_[cell / grid_size][cell % grid_size]);
}

bool DiggingChecks::has_another_answer(const Grid& puzzle, std::span<const int> cells) const {
  const Grid& answer = answer_;
  const auto digit_of = [&answer](int cell) { return answer[cell / grid_size][cell % grid_size]; };
  planes::Board planes_of_puzzle;
  bool planes_made = false;  // made when a cell first needs them
  // Another answer differs from the answer in one of the cells. Each cell in
  // turn is searched for one that keeps the answer's digits in the cells
  // before it and has another in it: most of those searches end at once,
  // where a count must find the answer and then rule out everything else.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::span<const int> kept = cells.first(i);
    const int differing = cells[i];
    if (forced_by_peers(puzzle, answer, kept, differing)) continue;
    if (swap_.opens_another_answer(differing)) return true;
    if (!planes_made) {
      if (!givens_.board(planes_of_puzzle)) return false;
      planes_made = true;
    }
    planes::Board trial = planes_of_puzzle;
    const bool fits = std::all_of(kept.begin(), kept.end(), [&](int cell) {
      return planes::settle(trial, cell, digit_of(cell));
    });
    if (!fits) continue;
    planes::rule_out(trial, differing, digit_of(differing));
    const planes::Closure closed = planes::close(trial);
    if (closed == planes::Closure::none) continue;
    if (closed == planes::Closure::solved) return true;
    // What the singles leave open mostly has an answer near the first, or
    // none that locked candidates see at once.
    int budget = near_budget;
    if (planes::answer_near(trial, answer, budget)) return true;
    // The rare rest is counted on a board of cells, from the givens again.
    std::array<std::uint8_t, cell_count> digits{};
    Board board{};
    board.digits = digits.data();
    if (!board_of_givens(puzzle, board) || !keep_and_differ(board, answer, kept, differing) ||
        !settle_singles(board) || !propagate(board, false)) {
      continue;
    }
    if (board.open == 0) return true;
    const Board singles_root = board;
    if (!propagate(board, true)) continue;
    if (board.open == 0) return true;
    if (count_from(singles_root, board, 1).answers > 0) return true;
  }
  return false;
}

int count_answers(const Grid& grid, int bound, Grid* first_answer) {
  if (bound <= 0) return 0;
  std::array<std::uint8_t, cell_count> digits{};
  const Count count = count_grid(grid, bound, digits);
  if (first_answer && count.answers > 0) {
    for (int cell = 0; cell < cell_count; ++cell) {
      const int given = grid[cell / grid_size][cell % grid_size];
      (*first_answer)[cell / grid_size][cell % grid_size] = given != 0 ? given : count.first[cell];
    }
  }
  return count.answers;
}

}  // namespace nuperika
