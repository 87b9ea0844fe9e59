#include "logic/board_scan.hpp"

#include <cstddef>

namespace nuperika {

UnitPlaces unit_places(const CandidateBoard& board) {
  UnitPlaces places{};
  for (int unit = 0; unit < unit_count; ++unit) {
    auto& of = places[static_cast<std::size_t>(unit)];
    for (int place = 0; place < 9; ++place) {
      for (unsigned rest = board.candidates(unit_cell(unit, place)); rest != 0; rest &= rest - 1)
        of[static_cast<std::size_t>(lowest_bit(rest))] |= static_cast<std::uint16_t>(1u << place);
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
