// The level container reader over arbitrary text. A container that reads must also survive its
// own save: written out and read again, it gives back the same levels.
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/levels/level_container.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

bool sameFloat(float a, float b) {
  // The text form keeps every value bit for bit except a NaN's payload.
  return (std::isnan(a) && std::isnan(b)) ||
         std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool sameLevels(const ringway::LevelContainer& a, const ringway::LevelContainer& b) {
  if (a.Levels.has_value() != b.Levels.has_value()) {
    return false;
  }
  if (!a.Levels) {
    return true;
  }
  if (a.Levels->size() != b.Levels->size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.Levels->size(); ++i) {
    const ringway::Level& x = (*a.Levels)[i];
    const ringway::Level& y = (*b.Levels)[i];
    if (!sameFloat(x.StartPosition.x, y.StartPosition.x) ||
        !sameFloat(x.StartPosition.y, y.StartPosition.y) ||
        !sameFloat(x.StartPosition.z, y.StartPosition.z) || x.DifficultyFactor != y.DifficultyFactor) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ringway::LevelContainerRead read =
      ringway::LevelContainer::LoadFromText(ringway::fuzz::asText(data, size));
  if (!read.container) {
    return 0;
  }
  const std::string saved = read.container->toXml();
  const ringway::LevelContainerRead again = ringway::LevelContainer::LoadFromText(saved);
  if (!again.container || !sameLevels(*read.container, *again.container)) {
    std::fprintf(stderr, "a saved container does not read back the same: %s\n%s\n", again.error.c_str(),
                 saved.c_str());
    std::abort();
  }
  return 0;
}
