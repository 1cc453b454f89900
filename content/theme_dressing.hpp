#pragma once

#include <string_view>
#include <vector>

#include "engine/core/scene_manager.hpp"

namespace rw {
class Scene;
}

namespace ringway::content {

/// The grey face of a skin frame that follows the interface theme ("ui/theme/..."), or empty for
/// a sprite that keeps its own colours (the action, success and danger buttons, icons, pictures).
[[nodiscard]] std::string_view themedFaceOf(std::string_view sprite);

/// Puts `scene` under the interface theme, as the last thing its build does:
/// - the stored theme's colours are written to the theme keys at once, so that no themed widget
///   reads the keys unwritten (transparent black) on a fresh install or on its first frame;
/// - an "InterfaceTheme" object with the `UI_ColorSelector` keeps them in force every frame;
/// - every untinted image of a themed skin frame (buttons, panels, frames, the controls' faces)
///   takes the frame's grey face and a `UI_ColorApply`, and so does every untinted title (the
///   display face), each coloured at once.
/// Pictures given a tint of their own keep it: a screen that colours a frame on purpose wins.
void dressInTheme(rw::Scene& scene);

/// The same build steps, the last one ending with `dressInTheme`.
[[nodiscard]] std::vector<rw::SceneBuildStep> withTheme(std::vector<rw::SceneBuildStep> steps);

}  // namespace ringway::content
