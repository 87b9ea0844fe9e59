#include "logic/solve/technique_table.hpp"

#include <cstddef>

#include "logic/text/step_text.hpp"

namespace nuperika {

namespace {

// A row left out or out of place, or one without its reason text or finder,
// stops the build: a step of it would show no reason, or never be found.
constexpr bool every_row_whole() {
  for (std::size_t row = 0; row < technique_table.size(); ++row) {
    const TechniqueRow& whole = technique_table[row];
    if (static_cast<std::size_t>(whole.technique) != row) return false;
    if (whole.reason == nullptr || whole.find == nullptr) return false;
  }
  return true;
}

// Rows that share a name are told apart by words of their own, each row's different.
constexpr bool rows_of_one_name_told_apart() {
  for (const TechniqueRow& row : technique_table) {
    for (const TechniqueRow& other : technique_table) {
      if (&row == &other || row.name != other.name) continue;
      if (row.apart.empty() || row.apart == other.apart) return false;
    }
  }
  return true;
}
static_assert(rows_of_one_name_told_apart());
static_assert(every_row_whole());

}  // namespace

std::string_view technique_name(Technique technique) { return technique_row(technique).name; }

std::string_view technique_key(Technique technique) { return technique_row(technique).key; }

int base_value_tenths(Technique technique) { return technique_row(technique).base_tenths; }

ValueGrowth value_growth(Technique technique) { return technique_row(technique).growth; }

std::string technique_row_words(Technique technique) {
  const TechniqueRow& row = technique_row(technique);
  std::string words(row.name);
  if (!row.apart.empty()) words += "（" + std::string(row.apart) + "）";
  return words;
}

bool made_alone(Technique technique) { return technique_row(technique).made_alone; }

std::string step_reason(const Step& step) { return technique_row(step.technique).reason(step); }

int chain_length_tenths(int candidates) {
  int added = 0;
  int ceiling = 4;
  bool by_half = true;
  while (candidates - 2 > ceiling) {
    ++added;
    ceiling = by_half ? ceiling * 3 / 2 : ceiling * 4 / 3;
    by_half = !by_half;
  }
  return added;
}

}  // namespace nuperika
