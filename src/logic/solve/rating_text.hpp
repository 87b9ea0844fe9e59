#pragma once

#include <string>
#include <string_view>

#include "logic/solve/logic_solver.hpp"

namespace nuperika {

// "SE 4.2（XYウィング）　EP 1.2　ED 1.2"; for a puzzle the techniques cannot
// finish, even with the nested forcing chains, "SE 不明（この版の技では解けません）";
// for a full grid, that it is full and has no SE (full_grid_text).
std::string rating_line(const LogicSolve& solve);
// The technique column of the rating: "XYウィング", or "この版の技では解けません";
// empty for a full grid, which no technique solved.
std::string rating_technique_text(const LogicSolve& solve);

// What a full grid gets in place of a rating.
inline constexpr std::string_view full_grid_text =
    "全部のマスが埋まっているので、解く手も SE もありません";

}  // namespace nuperika
