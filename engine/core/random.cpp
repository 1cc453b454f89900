#include "engine/core/random.hpp"

namespace rw {

int Random::range(int min, int maxExclusive) {
  if (maxExclusive <= min) {
    return min;
  }
  std::uniform_int_distribution<std::int64_t> pick(min, static_cast<std::int64_t>(maxExclusive) - 1);
  return static_cast<int>(pick(engine_));
}

float Random::range(float min, float maxInclusive) {
  if (maxInclusive <= min) {
    return min;
  }
  // uniform_real_distribution excludes its top; 24 random bits over an inclusive lattice do not.
  constexpr std::uint64_t Steps = (1ULL << 24);
  std::uniform_int_distribution<std::uint64_t> pick(0, Steps);
  const double t = static_cast<double>(pick(engine_)) / static_cast<double>(Steps);
  return static_cast<float>(min + (maxInclusive - min) * t);
}

}  // namespace rw
