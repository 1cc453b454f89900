#include "engine/render/quality_levels.hpp"

#include <algorithm>

namespace rw::render {

const QualityLevel& qualityLevel(int index) {
  const int last = static_cast<int>(QualityLevels.size()) - 1;
  return QualityLevels[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

}  // namespace rw::render
