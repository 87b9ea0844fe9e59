#include "make/puzzle_maker.hpp"

#include <vector>

#include "make/digging.hpp"
#include "make/full_grid.hpp"
#include "make/random_stream.hpp"
#include "rating/grid_rating.hpp"

namespace nuperika {

MadePuzzle make_puzzle(const MakeRequest& request, std::uint64_t index,
                       const std::atomic<bool>* abandon, std::atomic<std::size_t>* tried) {
  RandomStream random(request.seed, index);
  std::vector<Orbit> order = orbits_of(request.symmetry);
  const DigRule rule{[&request](const Grid& dug) { return request.target.may_stand(dug); },
                     request.givens ? request.givens->least : 0};
  MadePuzzle made;
  while (made.tries < request.tries_per_puzzle) {
    if (abandon && abandon->load(std::memory_order_relaxed)) break;
    ++made.tries;
    if (tried) tried->fetch_add(1, std::memory_order_relaxed);
    const Grid full = random_full_grid(random);
    random.shuffle(order);
    const Grid puzzle = dig(full, order, rule);
    if (request.givens && given_count(puzzle) > request.givens->most) continue;
    // Rated as the run and the rater rate it, so that what is written is what
    // they will say; the digging has kept the full grid its only answer.
    const GridRating rating = rate_grid_of_one_answer(puzzle, full);
    if (request.target.holds(rating)) {
      made.puzzle = puzzle;
      made.rating = rating;
      break;
    }
  }
  return made;
}

}  // namespace nuperika
