#pragma once

#include <glm/glm.hpp>
#include <string>

namespace ringway::content::menu::icons {

// The interface's shared icons ("ui/icons/<name>.png"): white on transparent, tinted where they
// are placed, except the coin, diamond, star and trophy, which carry their own colours.
inline std::string icon(const char* name) {
  return std::string("ui/icons/") + name;
}
inline constexpr const char* Coin = "coin";
inline constexpr const char* Diamond = "diamond";
inline constexpr const char* Star = "star";
inline constexpr const char* StarEmpty = "star_empty";
inline constexpr const char* Lock = "lock";
inline constexpr const char* Tick = "tick";

/// The game's logo, on the splash, the loading screen and the main menu.
inline constexpr const char* Logo = "ui/logo";
/// The themed picture behind every full-screen menu.
inline constexpr const char* MenuBackground = "ui/menu_background";

/// What a solid panel is filled with under its frame, so that nothing behind shows through.
inline constexpr glm::vec4 SolidFill{0.11F, 0.15F, 0.23F, 1.0F};
/// The dim over the screen behind an open dialog.
inline constexpr glm::vec4 Backdrop{0.0F, 0.0F, 0.0F, 0.62F};
/// The one main action of a screen.
inline constexpr glm::vec4 Accent{1.0F, 0.62F, 0.12F, 1.0F};
inline constexpr float MainActionFont = 30.0F;
/// The secondary text size (captions under icons, small labels).
inline constexpr float SmallFont = 18.0F;

}  // namespace ringway::content::menu::icons
