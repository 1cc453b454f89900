#pragma once

#include <cstdint>
#include <random>

namespace rw {

/// The engine's random numbers; seeded once per run so that scenario runs repeat.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : engine_(seed) {}
  void seed(std::uint64_t seed) { engine_.seed(seed); }

  /// A whole number in [min, max): the top is excluded; `min` when the range is empty.
  int range(int min, int maxExclusive);
  /// A number in [min, max]: both ends included.
  float range(float min, float maxInclusive);
  /// A number in [0, 1].
  float value() { return range(0.0F, 1.0F); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace rw
