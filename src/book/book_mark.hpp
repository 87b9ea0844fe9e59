#pragma once

#include <string>

#include "logic/solve/se_band.hpp"

namespace nuperika {

// How a book marks a puzzle's difficulty, as Japanese puzzle books do, from
// how a person solves it: one star for each band of SE, ★ for SE 2.5 or less
// up to ★★★★★ for 7.5 or more; a puzzle the techniques cannot finish gets ？,
// for its difficulty is not known, not the most stars.
std::string book_mark(SeBand band);

// "★★ SE 2.6〜3.9": the mark and the band, as page 1 counts by them.
std::string book_mark_words(SeBand band);

}  // namespace nuperika
