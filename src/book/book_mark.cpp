/*
 * Adds a star for each band in all_se_bands until it meets the asked one, so that list's order
 * sets the marks.
 */
#include "book/book_mark.hpp"

namespace nuperika {

std::string book_mark(SeBand band) {
  if (band == SeBand::unknown) return "？";
  std::string stars;
  for (const SeBand each : all_se_bands) {
    stars += "★";
    if (each == band) break;
  }
  return stars;
}

std::string book_mark_words(SeBand band) {
  return book_mark(band) + " " + std::string(se_band_name(band));
}

}  // namespace nuperika
