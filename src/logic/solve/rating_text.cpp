#include "logic/solve/rating_text.hpp"

#include "logic/solve/se_band.hpp"
#include "logic/text/step_text.hpp"

namespace nuperika {

std::string rating_technique_text(const LogicSolve& solve) {
  if (!solve.solved) return "この版の技では解けません";
  if (nothing_to_solve(solve)) return {};
  return std::string(technique_name(solve.rating.er_technique));
}

std::string rating_line(const LogicSolve& solve) {
  if (nothing_to_solve(solve)) return std::string(full_grid_text);
  if (!solve.solved) {
    return std::string(se_band_name(SeBand::unknown)) + "（" + rating_technique_text(solve) + "）";
  }
  return "SE " + se_value_text(solve.rating.er_tenths) + "（" + rating_technique_text(solve) +
         "）　EP " + se_value_text(solve.rating.ep_tenths) + "　ED " +
         se_value_text(solve.rating.ed_tenths);
}

}  // namespace nuperika
