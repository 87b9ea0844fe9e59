#include <cstddef>

#include "logic/board/technique.hpp"

namespace nuperika {

namespace {

struct TechniqueRow {
  std::string_view name;
  int base_tenths;
  std::string_view key;
};

constexpr std::array<TechniqueRow, technique_count> technique_rows{{
    {"フルハウス", 10, "full-house"},
    {"隠れたシングル", 12, "hidden-single-block"},
    {"隠れたシングル", 15, "hidden-single-line"},
    {"直接ポインティング", 17, "direct-pointing"},
    {"直接ボックスライン", 19, "direct-claiming"},
    {"直接ヒドゥンペア", 20, "direct-hidden-pair"},
    {"裸のシングル", 23, "naked-single"},
    {"直接ヒドゥントリプル", 25, "direct-hidden-triple"},
    {"ポインティング", 26, "pointing"},
    {"ボックスライン", 28, "claiming"},
    {"ネイキッドペア", 30, "naked-pair"},
    {"Xウィング", 32, "x-wing"},
    {"ヒドゥンペア", 34, "hidden-pair"},
    {"ネイキッドトリプル", 36, "naked-triple"},
    {"ソードフィッシュ", 38, "swordfish"},
    {"ヒドゥントリプル", 40, "hidden-triple"},
    {"XYウィング", 42, "xy-wing"},
    {"XYZウィング", 44, "xyz-wing"},
    {"ユニークレクタングル", 45, "unique-rectangle"},
    {"ネイキッドクアッド", 50, "naked-quad"},
    {"ジェリーフィッシュ", 52, "jellyfish"},
    {"ヒドゥンクアッド", 54, "hidden-quad"},
    {"BUG", 56, "bug-type-1"},
    {"BUG", 57, "bug-type-2-4"},
    {"アラインペア除外", 62, "aligned-pair-exclusion"},
    {"Xサイクル", 65, "x-cycle"},
    {"Yサイクル", 65, "y-cycle"},
    {"Xチェーン", 66, "x-chain"},
    {"Yチェーン", 66, "y-chain"},
    {"XYサイクル", 70, "xy-cycle"},
    {"強制チェーン", 70, "forcing-chain"},
    {"アライントリプル除外", 75, "aligned-triple-exclusion"},
    {"ニシオ", 75, "nishio"},
    {"複数強制チェーン", 80, "multiple-chains"},
    {"動的強制チェーン", 85, "dynamic-chains"},
    {"動的強制チェーン＋", 90, "dynamic-chains-plus"},
    {"入れ子の強制チェーン", 95, "nested-chains-2"},
    {"入れ子の強制チェーン", 100, "nested-chains-3"},
    {"入れ子の強制チェーン", 105, "nested-chains-4"},
}};

}  // namespace

std::string_view technique_name(Technique technique) {
  return technique_rows[static_cast<std::size_t>(technique)].name;
}

std::string_view technique_key(Technique technique) {
  return technique_rows[static_cast<std::size_t>(technique)].key;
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
