#pragma once

#include <glm/glm.hpp>
#include <string>

namespace ringway::content::menu::sprites {

// Sprite names of the menu screens (files "<name>.png" in the interface's sprite folder).
inline constexpr const char* Panel = "menu/panel";
inline constexpr const char* Frame = "menu/frame";
inline constexpr const char* Padlock = "menu/padlock";
inline constexpr const char* Highlight = "menu/highlight";
inline constexpr const char* Glow = "menu/glow";
inline constexpr const char* Tick = "menu/tick";
inline constexpr const char* SoundOn = "menu/sound_on";
inline constexpr const char* SoundOff = "menu/sound_off";
inline constexpr const char* Swatch = "menu/swatch";
inline constexpr const char* BlackOut = "menu/black";
inline constexpr const char* Coins = "rewards/coins";
inline constexpr const char* Diamonds = "rewards/diamonds";
/// The tint of highlights, so a highlight shows whatever its sprite looks like.
inline constexpr glm::vec4 HighlightTint{1.0F, 0.8F, 0.1F, 0.8F};
inline constexpr const char* Product = "rewards/product";

/// The shipped company logos and driver avatars: "profile/logo_<i>" and "profile/avatar_<i>".
inline constexpr int ProfileImageCount = 6;
inline std::string logo(int i) {
  return "profile/logo_" + std::to_string(i);
}
inline std::string avatar(int i) {
  return "profile/avatar_" + std::to_string(i);
}

}  // namespace ringway::content::menu::sprites
