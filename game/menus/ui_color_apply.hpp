#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>

#include "engine/core/component.hpp"
#include "game/menus/ui_color_block.hpp"

namespace ringway {

/// Which pair of theme colours a widget takes.
enum class ContentType : std::uint8_t { Main = 0, Secondary = 1 };

/// Colours a button, image or text of its object with the stored theme, every frame.
class UI_ColorApply : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "UI_ColorApply";

  ContentType Type = ContentType::Main;
  /// Images and texts take the inverse colours (buttons do not).
  bool Inverted = false;
  // The theme as last read from the store.
  glm::vec4 MainColor{0.0F};
  glm::vec4 SecondaryColor{0.0F};
  glm::vec4 TextColor{0.0F};
  glm::vec4 SecondaryTextColor{0.0F};

  void update() override;
  /// Takes `colors` as the theme just read and applies them now, without reading the store:
  /// for a widget that must show a theme before its next frame (a hidden panel, one just made).
  void ApplyColors(const UI_ColorBlock& colors);

  /// The colour stored under the four keys of `prefix`; absent components read 0.
  [[nodiscard]] glm::vec4 GetColorWithPrefix(std::string_view prefix) const;
  /// The opposite colour, with the same opacity.
  [[nodiscard]] static glm::vec4 Inverse(const glm::vec4& color);

 private:
  void apply();
};

}  // namespace ringway
