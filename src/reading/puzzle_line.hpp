#pragma once

#include <cstddef>
#include <string>

#include "common/grid.hpp"
#include "reading/collection_lines.hpp"

namespace nuperika {

// Why a line of a collection holds no puzzle. Places count characters (not
// bytes) from 1 at the line's start, its leading white space included.
struct PuzzleLineFault {
  enum class Kind {
    bad_cell,        // place, character: no cell (see cell_value)
    too_few_cells,   // cells: how many came before the line or the puzzle ended
    too_many_cells,  // a cell right after the 81st
    no_separator,    // place, character: what follows the 81st cell
  };
  Kind kind = Kind::bad_cell;
  std::size_t place = 0;
  std::size_t cells = 0;
  std::string character;  // as shown: itself if printable, else its bytes as 0xNN
  friend bool operator==(const PuzzleLineFault&, const PuzzleLineFault&) = default;
};

struct PuzzleLine {
  enum class Kind {
    none,     // blank, or a comment (# first, after any leading white space)
    puzzle,   // grid holds it
    invalid,  // fault says why
  };
  Kind kind = Kind::none;
  Grid grid{};
  PuzzleLineFault fault;
};

// A line of a collection: after the leading white space that the reader has
// passed over, 81 cells, one character each as cell_value reads them, with
// nothing between them, then the end of the line, or white space, ',', ';',
// '|' or '#' followed by anything at all.
PuzzleLine parse_puzzle_line(const CollectionLine& line);

}  // namespace nuperika
