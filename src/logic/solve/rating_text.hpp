#pragma once

#include <string>

#include "logic/solve/logic_solver.hpp"

namespace nuperika {

// "SE 4.2（XYウィング）　EP 1.2　ED 1.2"; for a puzzle the techniques cannot
// finish, even with the nested forcing chains, "SE 不明（この版の技では解けません）".
std::string rating_line(const LogicSolve& solve);
// The technique column of the rating: "XYウィング", or "この版の技では解けません".
std::string rating_technique_text(const LogicSolve& solve);

}  // namespace nuperika
