#include "logic/solve/se_band.hpp"

#include <cstddef>

namespace nuperika {

namespace {

struct BandRow {
  SeBand band;
  int most_tenths;  // the band's top, both ends included
  std::string_view name;
};

constexpr std::array<BandRow, 5> known_bands{{
    {SeBand::singles, 25, "SE 2.5以下"},
    {SeBand::basic, 39, "SE 2.6〜3.9"},
    {SeBand::middle, 59, "SE 4.0〜5.9"},
    {SeBand::hard, 74, "SE 6.0〜7.4"},
    {SeBand::chains, 1000, "SE 7.5以上"},
}};

}  // namespace

SeRating se_rating_of(const LogicSolve& solve) {
  return {solve.solved, solve.rating.er_tenths, solve.rating.er_technique, solve.rating.ep_tenths};
}

SeBand se_band_of(const SeRating& rating) {
  if (!rating.known) return SeBand::unknown;
  for (const BandRow& row : known_bands) {
    if (rating.er_tenths <= row.most_tenths) return row.band;
  }
  return SeBand::chains;
}

std::string_view se_band_name(SeBand band) {
  if (band == SeBand::unknown) return "SE 不明";
  return known_bands[static_cast<std::size_t>(band)].name;
}

}  // namespace nuperika
