/*
 * Looks up quality settings in a fixed table, clamping the index so that -1 gives Low and 7 gives
 * High. The engine overloads ask the platform on each call.
 */
#include "engine/render/quality_levels.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"

namespace rw::render {

const QualityLevel& qualityLevel(int index) {
  const int last = static_cast<int>(QualityLevels.size()) - 1;
  return QualityLevels[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

const QualityLevel& currentQuality(Engine& engine) {
  return qualityLevel(engine.platform().qualityLevel());
}

float sceneryDensity(Engine& engine) {
  return currentQuality(engine).sceneryDensity;
}

}  // namespace rw::render
