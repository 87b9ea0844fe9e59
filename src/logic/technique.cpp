#include "logic/technique.hpp"

#include <cstddef>

namespace nuperika {

namespace {

struct TechniqueRow {
  std::string_view name;
  int base_tenths;
};

constexpr std::array<TechniqueRow, technique_count> technique_rows{{
    {"フルハウス", 10},
    {"隠れたシングル", 12},
    {"隠れたシングル", 15},
    {"直接ポインティング", 17},
    {"直接ボックスライン", 19},
    {"直接ヒドゥンペア", 20},
    {"裸のシングル", 23},
    {"直接ヒドゥントリプル", 25},
    {"ポインティング", 26},
    {"ボックスライン", 28},
    {"ネイキッドペア", 30},
    {"Xウィング", 32},
    {"ヒドゥンペア", 34},
    {"ネイキッドトリプル", 36},
    {"ソードフィッシュ", 38},
    {"ヒドゥントリプル", 40},
    {"XYウィング", 42},
    {"XYZウィング", 44},
    {"ユニークレクタングル", 45},
    {"ネイキッドクアッド", 50},
    {"ジェリーフィッシュ", 52},
    {"ヒドゥンクアッド", 54},
    {"BUG", 56},
    {"BUG", 57},
    {"アラインペア除外", 62},
    {"Xサイクル", 65},
    {"Yサイクル", 65},
    {"Xチェーン", 66},
    {"Yチェーン", 66},
    {"XYサイクル", 70},
    {"強制チェーン", 70},
    {"アライントリプル除外", 75},
    {"ニシオ", 75},
    {"複数強制チェーン", 80},
    {"動的強制チェーン", 85},
    {"動的強制チェーン＋", 90},
    {"入れ子の強制チェーン", 95},
    {"入れ子の強制チェーン", 100},
    {"入れ子の強制チェーン", 105},
}};

}  // namespace

std::string_view technique_name(Technique technique) {
  return technique_rows[static_cast<std::size_t>(technique)].name;
}

int base_value_tenths(Technique technique) {
  return technique_rows[static_cast<std::size_t>(technique)].base_tenths;
}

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
