#include "book/grid_svg.hpp"

#include <initializer_list>

namespace nuperika {

namespace {

constexpr int cell_units = 10;
constexpr int side_units = cell_units * grid_size;
// Where a digit's baseline stands below its cell's top, in tenths of a unit,
// so that digits of the size the CSS gives (6.4 units) stand in the middle.
constexpr int baseline_tenths = 73;
// The grid and half a unit around it, where half the outer line stands; the
// page's layout sizes a grid as 9.1 cells for it.
constexpr std::string_view view_box = R"( viewBox="-0.5 -0.5 91 91")";

// "17.3" of 173.
std::string tenths_text(int tenths) {
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Lines across the grid at the given multiples of a cell, as path data.
std::string lines_at(std::initializer_list<int> places) {
  std::string path;
  for (const int place : places) {
    const std::string at = std::to_string(place * cell_units);
    path += "M" + at + " 0V" + std::to_string(side_units);
    path += "M0 " + at + "H" + std::to_string(side_units);
  }
  return path;
}

// One <text> for the digits of row `y` that `wanted` picks, each at its
// column's centre; nothing when it picks none.
template <typename Wanted>
std::string row_text_svg(const Row& row, int y, std::string_view css_class, Wanted wanted) {
  std::string xs;
  std::string digits;
  for (int x = 0; x < grid_size; ++x) {
    const int cell = row[static_cast<std::size_t>(x)];
    if (!wanted(x)) continue;
    if (!xs.empty()) xs += ' ';
    xs += std::to_string(x * cell_units + cell_units / 2);
    digits += static_cast<char>('0' + cell);
  }
  if (digits.empty()) return "";
  return "<text class=\"" + std::string(css_class) + "\" x=\"" + xs + "\" y=\"" +
         tenths_text(y * cell_units * 10 + baseline_tenths) + "\">" + digits + "</text>";
}

}  // namespace

std::string grid_lines_svg() {
  const std::string side = std::to_string(side_units);
  return R"(<svg class="lines" aria-hidden="true"><defs><g id="l" fill="none" stroke="#000">)"
         R"(<path stroke-width="0.25" d=")" +
         lines_at({1, 2, 4, 5, 7, 8}) + R"("/><path stroke-width="0.8" d=")" + lines_at({3, 6}) +
         R"("/><rect stroke-width="0.8" width=")" + side + R"(" height=")" + side +
         R"("/></g></defs></svg>)"
         "\n";
}

std::string puzzle_svg(const Grid& puzzle) {
  std::string svg = "<svg class=\"p\"" + std::string(view_box) + "><use href=\"#l\"/>";
  for (int y = 0; y < grid_size; ++y) {
    const Row& row = puzzle[static_cast<std::size_t>(y)];
    svg += row_text_svg(row, y, "g", [&](int x) { return row[static_cast<std::size_t>(x)] != 0; });
  }
  return svg + "</svg>";
}

std::string answer_svg(const Grid& puzzle, const Grid& answer) {
  std::string svg = "<svg class=\"a\"" + std::string(view_box) + "><use href=\"#l\"/>";
  for (int y = 0; y < grid_size; ++y) {
    const Row& givens = puzzle[static_cast<std::size_t>(y)];
    const Row& row = answer[static_cast<std::size_t>(y)];
    const auto is_given = [&](int x) { return givens[static_cast<std::size_t>(x)] != 0; };
    svg += row_text_svg(row, y, "g", is_given);
    svg += row_text_svg(row, y, "f", [&](int x) { return !is_given(x); });
  }
  return svg + "</svg>";
}

}  // namespace nuperika
