#pragma once

#include <vector>

#include "logic/board/step.hpp"
#include "logic/static_chains/chain_graph.hpp"

namespace nuperika {

// The step of a forcing chain (its first candidate's assumption leads to the
// opposite: a candidate true at the start is eliminated, one false is placed) or
// of a loop (each candidate once, the last linked back to the first), named by
// the links it takes: one digit (X), strong links inside cells of two (Y), or both.
Step forcing_chain_step(const ChainGraph& graph, std::vector<ChainNode> chain);
Step loop_step(const ChainGraph& graph, std::vector<ChainNode> loop,
               std::vector<Candidate> eliminations);

// The candidates a loop of `distinct` candidates counts for its length.
inline int loop_length(int distinct) { return distinct; }

}  // namespace nuperika
