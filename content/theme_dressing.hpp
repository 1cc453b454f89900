#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/scene_manager.hpp"
#include "game/menus/ui_color_block.hpp"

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
/// - an "InterfaceTheme" object with the `UI_ColorSelector` keeps them in force every frame, and
///   a `ThemeDresser` dresses what the scene makes later (dialogs built from templates);
/// - every untinted image of a themed skin frame (buttons, panels, frames, the controls' faces)
///   takes the frame's grey face and a `UI_ColorApply`, and so does every untinted title (the
///   display face), each coloured at once.
/// Pictures given a tint of their own keep it: a screen that colours a frame on purpose wins.
void dressInTheme(rw::Scene& scene);

/// Dresses the objects made after the scene was built (see `dressInTheme`), in the late update
/// of the frame that made them, so they are drawn themed from their first frame.
class ThemeDresser : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ThemeDresser";
  void lateUpdate() override;

 private:
  friend void dressInTheme(rw::Scene& scene);
  /// The theme in force: that of the selector beside it.
  [[nodiscard]] UI_ColorBlock theme() const;
  /// The scene's newest object when it was last dressed. Objects are kept in creation order, so a
  /// different newest object means new ones (even when as many were destroyed): walk again.
  rw::ObjectHandle newestDressed_;
};

/// The same build steps, the last one ending with `dressInTheme`.
[[nodiscard]] std::vector<rw::SceneBuildStep> withTheme(std::vector<rw::SceneBuildStep> steps);

}  // namespace ringway::content
