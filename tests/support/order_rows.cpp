/*
 * Answers from the technique table: a row's finder searches the board, and techniques whose rows
 * share a finder form one group.
 */
#include "order_rows.hpp"

#include "logic/solve/technique_table.hpp"

namespace nuperika::testing {

std::optional<Step> find_by(Technique technique, const CandidateBoard& board) {
  return technique_row(technique).find(board);
}

bool in_one_group(Technique a, Technique b) {
  return technique_row(a).find == technique_row(b).find;
}

}  // namespace nuperika::testing
