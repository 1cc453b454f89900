#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "engine/core/component.hpp"
#include "game/menus/ui_color_block.hpp"

namespace ringway {

/// Puts the theme in force into the preference store every frame, where every themed widget
/// reads it.
class UI_ColorSelector : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "UI_ColorSelector";
  static void describe(rw::TypeBuilder<UI_ColorSelector>& type);

  UI_ColorBlock SelectedColorBlock;

  void update() override;
  /// Writes `color` to the four theme keys of `prefix` ("MainColorR" ... "MainColorA").
  void SetColorWithPrefix(std::string_view prefix, const glm::vec4& color);
  /// Has no effect: the theme is the one set in the editor.
  void SetColor(int index);
};

}  // namespace ringway
