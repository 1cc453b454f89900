#pragma once

#include <vector>

#include "engine/core/scene_manager.hpp"

namespace ringway::content {

/// The same build steps, the last one also placing the menu screens' reload key
/// (`SceneReloadKey`, F5).
[[nodiscard]] std::vector<rw::SceneBuildStep> withReloadKey(std::vector<rw::SceneBuildStep> steps);

}  // namespace ringway::content
