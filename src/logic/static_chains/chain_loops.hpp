#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "logic/board/step.hpp"
#include "logic/static_chains/chain_graph.hpp"

namespace nuperika {

// A loop of candidates taken in turn true and false, each false one strongly
// linked to the next and each true one weakly (the last back to the first), no
// candidate twice. Its weak links hold as many candidates as its strong ones, at
// most one true in each and at least one in each strong pair: so exactly one of
// every two neighbours is true, either way round. A candidate weakly linked to
// both ends of any of its links is false. The loops are given by their nodes.
bool is_simple_loop(const ChainGraph& graph, std::span<const std::int16_t> loop);
// In node order.
std::vector<Candidate> loop_eliminations(const ChainGraph& graph,
                                         std::span<const std::int16_t> loop);
// Whether loop_eliminations finds any, without listing them.
bool loop_eliminates(const ChainGraph& graph, std::span<const std::int16_t> loop);

// The same for a loop given by its candidates.
bool is_simple_loop(const ChainGraph& graph, const std::vector<ChainNode>& loop);
std::vector<Candidate> loop_eliminations(const ChainGraph& graph,
                                         const std::vector<ChainNode>& loop);

}  // namespace nuperika
