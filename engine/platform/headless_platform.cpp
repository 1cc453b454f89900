/*
 * Clamps a requested quality level to 0 through 2, so 7 becomes 2.
 */
#include "engine/platform/headless_platform.hpp"

#include <algorithm>

namespace rw {

void HeadlessPlatform::setQualityLevel(int level) {
  qualityLevel_ = std::clamp(level, 0, qualityLevelCount() - 1);
}

}  // namespace rw
