#pragma once

#include <vector>

#include "engine/core/scene_manager.hpp"

namespace ringway::content {

/// The same build steps, the last one also placing the button highlight that the arrow keys and
/// a gamepad move (`PadFocus`); with `onlyInDialogs` it works only inside a modal dialog (in play,
/// where the arrows drive).
[[nodiscard]] std::vector<rw::SceneBuildStep> withPadFocus(std::vector<rw::SceneBuildStep> steps,
                                                           bool onlyInDialogs);

}  // namespace ringway::content
