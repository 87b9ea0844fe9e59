#include "common/grid.hpp"

namespace nuperika {

std::string row_text(const Row& row) {
  std::string text = "[";
  for (std::size_t x = 0; x < row.size(); ++x) {
    if (x > 0) {
      text += ", ";
    }
    text += std::to_string(row[x]);
  }
  text += "]";
  return text;
}

std::string compact_text(const Grid& grid) {
  std::string text;
  text.reserve(std::size_t{grid_size} * grid_size);
  for (const Row& row : grid) {
    for (const int cell : row) text += cell == 0 ? '.' : static_cast<char>('0' + cell);
  }
  return text;
}

}  // namespace nuperika
