/*
 * Feeds all draws from one engine, created on first use; uniform_int returns lo when the range is
 * empty or reversed.
 */
#include "Logic/Random.h"

namespace rnd {

std::mt19937_64& engine() {
  static std::mt19937_64 e{std::random_device{}()};
  return e;
}

void seed(uint64_t s) { engine().seed(s); }

int32_t uniform_int(int32_t lo, int32_t hi) {
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int32_t>(lo, hi)(engine());
}

double uniform01() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine()); }

}  // namespace rnd
