#pragma once

#include <glm/glm.hpp>
#include <string>

/// The one look of every screen: sprite names, the palette and the text sizes. Screens name
/// these rather than spelling files or colours, so the look changes in one place.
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
/// A white disc on clear corners: round buttons, tinted by their colour set.
inline constexpr const char* RoundButton = "menu/round_button";
inline constexpr const char* Coins = "rewards/coins";
inline constexpr const char* Diamonds = "rewards/diamonds";
/// The tint of highlights, so a highlight shows whatever its sprite looks like.
inline constexpr glm::vec4 HighlightTint{1.0F, 0.8F, 0.1F, 0.8F};
inline constexpr const char* Product = "rewards/product";

// Shared pictures of every screen.
inline constexpr const char* Button = "button";
inline constexpr const char* PlainPanel = "panel";
inline constexpr const char* Shade = "panel_shade";
inline constexpr const char* Logo = "ui/logo";
inline constexpr const char* MenuBackground = "ui/menu_background";

/// An icon of the interface: "ui/icons/<name>", 128 x 128, white on transparent (tint it with
/// the image colour) except coin, diamond, star and trophy, which keep their own colours.
inline std::string icon(const char* name) {
  return std::string("ui/icons/") + name;
}

/// The shipped company logos and driver avatars: "profile/logo_<i>" and "profile/avatar_<i>".
inline constexpr int ProfileImageCount = 6;
inline std::string logo(int i) {
  return "profile/logo_" + std::to_string(i);
}
inline std::string avatar(int i) {
  return "profile/avatar_" + std::to_string(i);
}

}  // namespace ringway::content::menu::sprites

/// The palette: calm blues behind, a few saturated colours for actions and rewards.
namespace ringway::content::menu::palette {

/// Screen backgrounds and the deepest panels.
inline constexpr glm::vec4 Night{0.07F, 0.10F, 0.18F, 1.0F};
/// Panels (tint of the white panel sprite).
inline constexpr glm::vec4 Panel{0.16F, 0.22F, 0.36F, 1.0F};
/// The main action of a screen (Play, Buy, Claim).
inline constexpr glm::vec4 Action{1.0F, 0.55F, 0.10F, 1.0F};
/// Secondary buttons.
inline constexpr glm::vec4 Secondary{0.26F, 0.46F, 0.82F, 1.0F};
/// Confirming and owned things.
inline constexpr glm::vec4 Success{0.30F, 0.78F, 0.36F, 1.0F};
/// Refusals, the hurry warning, closing.
inline constexpr glm::vec4 Danger{0.90F, 0.24F, 0.22F, 1.0F};
/// Coins and stars.
inline constexpr glm::vec4 Gold{1.0F, 0.80F, 0.20F, 1.0F};
/// Diamonds.
inline constexpr glm::vec4 Diamond{0.35F, 0.85F, 1.0F, 1.0F};
inline constexpr glm::vec4 Text{1.0F, 1.0F, 1.0F, 1.0F};
/// Captions under values, hints.
inline constexpr glm::vec4 TextDim{0.72F, 0.78F, 0.90F, 1.0F};
/// Locked things.
inline constexpr glm::vec4 Locked{0.45F, 0.48F, 0.55F, 1.0F};

}  // namespace ringway::content::menu::palette

/// Text sizes in canvas units (a 1280 x 720 canvas; the canvas scales them with the screen). At
/// most these three on a screen.
namespace ringway::content::menu::textSize {

inline constexpr float Title = 44.0F;
inline constexpr float Body = 26.0F;
inline constexpr float Small = 19.0F;

}  // namespace ringway::content::menu::textSize
