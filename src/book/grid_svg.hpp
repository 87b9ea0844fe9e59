#pragma once

#include <string>

#include "common/grid.hpp"

namespace nuperika {

// The book's grids in SVG, drawn in units of a tenth of a cell: the lines are
// one piece that the document holds once and every grid uses, so that a grid
// costs only its digits. Each grid's size comes from the page's CSS, by its
// class.

// The shared lines, thin between cells and thick around the boxes and the
// whole grid, as an <svg> that shows nothing by itself.
std::string grid_lines_svg();

// A puzzle: the givens in bold, in an <svg> of class "p".
std::string puzzle_svg(const Grid& puzzle);

// An answer: the givens in bold, the digits the solver filled in lighter, in
// an <svg> of class "a".
std::string answer_svg(const Grid& puzzle, const Grid& answer);

}  // namespace nuperika
