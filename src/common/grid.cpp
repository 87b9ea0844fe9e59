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

}  // namespace nuperika
