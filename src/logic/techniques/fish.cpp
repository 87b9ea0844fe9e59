/*
 * Searches the board for fish: `size` parallel lines whose places for one digit fall together in
 * `size` crossing lines, which then lose the digit elsewhere. One search serves all three public
 * functions, which only fix the size and the technique. It tries digits upward, rows as bases
 * before columns, and returns the first fish that removes something, so the loop order decides
 * which step is reported.
 */
#include "logic/techniques/fish.hpp"

#include <array>
#include <cstddef>

#include "logic/board/board_scan.hpp"

namespace nuperika {

namespace {

std::optional<Step> find_fish(const CandidateBoard& board, int size, Technique technique) {
  for (int digit = 1; digit <= 9; ++digit) {
    for (const bool by_rows : {true, false}) {
      const int base_first = by_rows ? row_unit(0) : column_unit(0);
      const int cover_first = by_rows ? column_unit(0) : row_unit(0);
      std::array<int, 9> lines{};
      std::array<unsigned, 9> line_places{};
      int count = 0;
      for (int line = 0; line < 9; ++line) {
        const unsigned places = board.places(base_first + line, digit);
        const int n = bit_count(places);
        // A line with more than `size` places cannot fit in `size` covers. One with fewer may
        // still belong: a swordfish can be made of lines with two places each.
        if (n < 2 || n > size) continue;
        lines[count] = line;
        line_places[count++] = places;
      }
      std::optional<Step> found;
      for_each_tight_choice_of(
          count, size, [&](int i) { return line_places[i]; },
          [&](const std::array<int, 4>& chosen, unsigned covers) {
            unsigned bases = 0;
            // The choice holds indexes into the filtered `lines`, not line numbers, so it is
            // mapped back here: rows 1 and 5 give bases 0b100010.
            for (int i = 0; i < size; ++i) bases |= 1u << lines[chosen[i]];
            // Of use only when a cover line holds the digit outside the bases.
            bool removes = false;
            for (unsigned rest = covers; rest != 0 && !removes; rest &= rest - 1)
              removes = (board.places(cover_first + lowest_bit(rest), digit) & ~bases) != 0;
            if (!removes) return false;
            Step step = step_of(technique);
            for (unsigned rest = covers; rest != 0; rest &= rest - 1) {
              const int cover = cover_first + lowest_bit(rest);
              for (int place = 0; place < 9; ++place) {
                const int cell = unit_cell(cover, place);
                if (!board.has(cell, digit)) continue;
                // A place along a cover is the number of the base line crossing it. With rows 1
                // and 5 as bases, place 5 of a column is a cell of the fish, while place 2 loses
                // the digit.
                if ((bases >> place & 1u) != 0) {
                  step.cells.push_back(cell);
                } else {
                  step.eliminations.push_back({cell, digit});
                }
              }
            }
            // The base lines come first in the units, then the covers.
            for (unsigned rest = bases; rest != 0; rest &= rest - 1)
              step.units.push_back(base_first + lowest_bit(rest));
            for (unsigned rest = covers; rest != 0; rest &= rest - 1)
              step.units.push_back(cover_first + lowest_bit(rest));
            step.digits = 1u << digit;
            step.size = size;
            found = std::move(step);
            return true;
          });
      if (found) return found;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Step> find_x_wing(const CandidateBoard& board) {
  return find_fish(board, 2, Technique::x_wing);
}
std::optional<Step> find_swordfish(const CandidateBoard& board) {
  return find_fish(board, 3, Technique::swordfish);
}
std::optional<Step> find_jellyfish(const CandidateBoard& board) {
  return find_fish(board, 4, Technique::jellyfish);
}

}  // namespace nuperika
