#pragma once

#include <glm/glm.hpp>
#include <string>

#include "content/menu_scenes/menu_style.hpp"

namespace ringway::content::menu::icons {

// The names and measures the menu screens add to the interface's look.

/// An icon of the shared set: "ui/icons/<name>".
inline std::string icon(const char* name) {
  return sprites::icon(name);
}
inline constexpr const char* Coin = "coin";
inline constexpr const char* Diamond = "diamond";
inline constexpr const char* Star = "star";
inline constexpr const char* StarEmpty = "star_empty";

inline constexpr const char* Logo = sprites::Logo;
inline constexpr const char* MenuBackground = sprites::MenuBackground;
/// The face of the one main action of a screen.
inline constexpr const char* ActionButton = "ui/button_action";
/// Paint swatches: the gloss one carries a sheen across its top, the matte one is flat.
inline constexpr const char* GlossSwatch = sprites::Swatch;
inline constexpr const char* MatteSwatch = "ui/swatch_matte";

/// What a full-screen panel is filled with under its picture, so that nothing behind shows through.
inline constexpr glm::vec4 SolidFill = palette::Panel;
/// The dim over the screen behind a dialog that holds the screen.
inline constexpr glm::vec4 Backdrop{0.0F, 0.0F, 0.0F, 0.62F};
inline constexpr float TitleFont = 34.0F;
inline constexpr float MainActionFont = textSize::Body + 4.0F;
/// The secondary text size (captions under icons, small labels).
inline constexpr float SmallFont = textSize::Small;

}  // namespace ringway::content::menu::icons
