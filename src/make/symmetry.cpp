/*
 * Turns a symmetry kind into the sets of cells that are filled together, and those into the
 * numbers of givens such a puzzle can have. A kind becomes a list of maps of the square, image
 * applies one map to one cell, and orbits_of collects the distinct results; given_counts_of then
 * works from the orbit sizes alone. The lookups between kinds and words search one constant table.
 */
#include "make/symmetry.hpp"

#include <algorithm>

#include "common/grid.hpp"

namespace nuperika {

// Symmetry::none has no row, so no text names it and both word lookups fall through to their last
// return for it.
const std::array<SymmetryWords, 9> symmetry_words{{
    {Symmetry::half_turn, "180", "点対称", "中心のまわりに半回転して重なる"},
    {Symmetry::quarter_turn, "90", "回転", "90度ずつ回して重なる"},
    {Symmetry::mirror, "mirror", "左右対称", "左右に折って重なる"},
    {Symmetry::flip, "flip", "上下対称", "上下に折って重なる"},
    {Symmetry::diagonal, "diagonal", "対角", "左上から右下への対角線で折って重なる"},
    {Symmetry::antidiagonal, "antidiagonal", "逆対角", "右上から左下への対角線で折って重なる"},
    {Symmetry::mirror_flip, "mirror-flip", "上下左右", "左右にも上下にも折って重なる"},
    {Symmetry::diagonals, "diagonals", "両対角", "どちらの対角線で折っても重なる"},
    {Symmetry::all, "all", "全対称", "回しても折っても重なる（8通り）"},
}};

namespace {

constexpr int last = grid_size - 1;

// The eight symmetries of the square, as maps of (row, column).
enum class Map { identity, quarter, half, three_quarters, mirror, flip, diagonal, antidiagonal };

// Quarter turns clockwise: cell 1, at row 0, column 1, goes to row 1, column 8, which is cell 17,
// and three_quarters takes 17 back to 1.
int image(Map map, int cell) {
  const int r = cell / grid_size;
  const int c = cell % grid_size;
  const auto at = [](int row, int column) { return row * grid_size + column; };
  switch (map) {
    case Map::identity:
      return cell;
    case Map::quarter:
      return at(c, last - r);
    case Map::half:
      return at(last - r, last - c);
    case Map::three_quarters:
      return at(last - c, r);
    case Map::mirror:
      return at(r, last - c);
    case Map::flip:
      return at(last - r, c);
    case Map::diagonal:
      return at(c, r);
    case Map::antidiagonal:
      return at(last - c, last - r);
  }
  return cell;
}

// The kind's group: every map that takes its givens to givens.
std::vector<Map> group_of(Symmetry kind) {
  // Each list is closed under composition, so one pass over it gives a cell's whole orbit: mirror
  // and then flip make a half turn, so half must stand beside them.
  switch (kind) {
    case Symmetry::none:
      return {Map::identity};
    case Symmetry::half_turn:
      return {Map::identity, Map::half};
    case Symmetry::quarter_turn:
      return {Map::identity, Map::quarter, Map::half, Map::three_quarters};
    case Symmetry::mirror:
      return {Map::identity, Map::mirror};
    case Symmetry::flip:
      return {Map::identity, Map::flip};
    case Symmetry::diagonal:
      return {Map::identity, Map::diagonal};
    case Symmetry::antidiagonal:
      return {Map::identity, Map::antidiagonal};
    case Symmetry::mirror_flip:
      return {Map::identity, Map::mirror, Map::flip, Map::half};
    case Symmetry::diagonals:
      return {Map::identity, Map::diagonal, Map::antidiagonal, Map::half};
    case Symmetry::all:
      return {Map::identity, Map::quarter, Map::half,     Map::three_quarters,
              Map::mirror,   Map::flip,    Map::diagonal, Map::antidiagonal};
  }
  return {Map::identity};
}

}  // namespace

std::optional<Symmetry> symmetry_named(std::string_view text) {
  for (const SymmetryWords& words : symmetry_words) {
    if (text == words.word || text == words.japanese) return words.kind;
  }
  return std::nullopt;
}

std::string_view symmetry_japanese(Symmetry kind) {
  for (const SymmetryWords& words : symmetry_words) {
    if (words.kind == kind) return words.japanese;
  }
  return "";
}

std::string_view symmetry_word(Symmetry kind) {
  for (const SymmetryWords& words : symmetry_words) {
    if (words.kind == kind) return words.word;
  }
  return "";
}

std::vector<Orbit> orbits_of(Symmetry kind) {
  const std::vector<Map> group = group_of(kind);
  std::vector<Orbit> orbits;
  for (int cell = 0; cell < grid_size * grid_size; ++cell) {
    std::vector<int> cells;
    cells.reserve(group.size());
    for (const Map map : group) cells.push_back(image(map, cell));
    // std::unique drops only neighbouring equals, so the sort comes first. Under quarter_turn cell
    // 0 gives 0, 8, 72 and 80, but the centre, cell 40, gives 40 four times and so an orbit of
    // one.
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    // Each orbit once: from its smallest cell.
    if (cells.front() != cell) continue;
    Orbit orbit;
    for (const int member : cells) orbit.cells[orbit.size++] = static_cast<std::uint8_t>(member);
    orbits.push_back(orbit);
  }
  return orbits;
}

std::vector<int> given_counts_of(Symmetry kind) {
  // Which sums of orbit sizes can be made, each orbit taken at most once.
  constexpr int cells = grid_size * grid_size;
  std::array<bool, cells + 1> made{};
  made[0] = true;
  for (const Orbit& orbit : orbits_of(kind)) {
    // Counting down reads only sums made before this orbit. Counting up, one orbit of four would
    // mark 4, then 8 from that 4, and so on. Quarter_turn has twenty orbits of four and the
    // centre, so it yields 0, 1, 4, 5 and on to 80, 81.
    for (int count = cells; count >= orbit.size; --count) {
      if (made[static_cast<std::size_t>(count - orbit.size)])
        made[static_cast<std::size_t>(count)] = true;
    }
  }
  std::vector<int> counts;
  for (int count = 0; count <= cells; ++count) {
    if (made[static_cast<std::size_t>(count)]) counts.push_back(count);
  }
  return counts;
}

}  // namespace nuperika
