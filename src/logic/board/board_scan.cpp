#include "logic/board/board_scan.hpp"

#include <cstddef>

namespace nuperika {

UnitPlaces unit_places(const CandidateBoard& board) {
  UnitPlaces places{};
  for (int unit = 0; unit < unit_count; ++unit) {
    for (int digit = 1; digit <= 9; ++digit) {
      places[unit][digit] = static_cast<std::uint16_t>(board.places(unit, digit));
    }
  }
  return places;
}

Step step_of(Technique technique) {
  Step step;
  step.technique = technique;
  step.value_tenths = base_value_tenths(technique);
  return step;
}

}  // namespace nuperika
