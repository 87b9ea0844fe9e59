#include "logic/chains.hpp"

namespace nuperika {

std::optional<Step> find_chain_step(const CandidateBoard& /*board*/) { return std::nullopt; }

}  // namespace nuperika
