#pragma once

#include <array>
#include <cstdint>

namespace nuperika {

// The maker's random numbers: xoshiro256** seeded through splitmix64. Written
// out here rather than taken from <random>, whose distributions differ between
// standard libraries, so that a seed makes the same puzzles on every build.
class RandomStream {
 public:
  // The stream of puzzle `index` of the run seeded with `seed`: it depends on
  // these two alone, so each puzzle is the same whichever thread makes it and
  // however many are asked for.
  RandomStream(std::uint64_t seed, std::uint64_t index) {
    std::uint64_t mix = splitmix(seed) ^ (index + 1) * 0xD1B54A32D192ED03u;
    for (std::uint64_t& word : state_) word = next_splitmix(mix);
  }

  std::uint64_t next() {
    const std::uint64_t result = rotate(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotate(state_[3], 45);
    return result;
  }

  // Uniform in 0..n-1 for n >= 1: draws past the last whole multiple of n are
  // drawn again, so that no value is favoured.
  unsigned below(unsigned n) {
    const std::uint64_t span = n;
    const std::uint64_t reject_from = UINT64_MAX - UINT64_MAX % span;
    for (;;) {
      const std::uint64_t draw = next();
      if (draw < reject_from) return static_cast<unsigned>(draw % span);
    }
  }

  // Fisher–Yates over a random-access range.
  template <typename Items>
  void shuffle(Items& items) {
    for (auto i = static_cast<unsigned>(items.size()); i > 1; --i) {
      const unsigned j = below(i);
      auto kept = items[i - 1];
      items[i - 1] = items[j];
      items[j] = kept;
    }
  }

 private:
  static std::uint64_t rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  static std::uint64_t splitmix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  static std::uint64_t next_splitmix(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15u;
    return splitmix(state);
  }

  std::array<std::uint64_t, 4> state_{};
};

}  // namespace nuperika
