#pragma once

#include <optional>

namespace nuperika {

// What a character stands for as a cell, one rule for every form of puzzle
// text: a decimal digit of any script (the full-width ７ too) is that digit,
// 0 being empty; '.', '．', '・' and '･' are empty cells, as puzzle pages and
// books mark them. Nothing for any other character.
std::optional<int> cell_value(char32_t c);

// '.', '．', '・' or '･': an empty cell, wherever a cell may stand alone.
bool is_empty_mark(char32_t c);

}  // namespace nuperika
