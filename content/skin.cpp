/*
 * Keeps one table of the skin's frames and their border widths and serves it in two ways.
 * `frameBorderOf` answers for a single sprite, while `registerSkin` passes the whole table to the
 * sprite library, so both give the same figures.
 */
#include "content/skin.hpp"

#include <string>

#include "engine/ui/sprite_library.hpp"

namespace ringway::content {
namespace {

struct FrameBorder {
  std::string_view sprite;
  float border;
};

// A grey face needs the same border as the frame it replaces: theme dressing swaps the sprite's
// name and leaves the image's border alone. "button" and "ui/theme/button" are both 34.
constexpr FrameBorder FrameBorders[] = {
    {"panel", 44.0F},
    {"menu/panel", 44.0F},
    {"menu/frame", 26.0F},
    {"menu/highlight", 34.0F},
    {"button", 34.0F},
    {"ui/button_action", 34.0F},
    {"ui/button_success", 34.0F},
    {"ui/button_danger", 34.0F},
    {"toggle", 34.0F},
    {"dropdown", 34.0F},
    {"input_field", 34.0F},
    {"slider_track", 22.0F},
    // The grey faces of the frames that follow the interface theme (content/theme_dressing.cpp).
    {"ui/theme/button", 34.0F},
    {"ui/theme/panel", 44.0F},
    {"ui/theme/menu_panel", 44.0F},
    {"ui/theme/frame", 26.0F},
    {"ui/theme/toggle", 34.0F},
    {"ui/theme/dropdown", 34.0F},
    {"ui/theme/input_field", 34.0F},
};

}  // namespace

// Names must match exactly, folder included: "menu/frame" gives 26, "frame" gives 0.
float frameBorderOf(std::string_view sprite) {
  for (const FrameBorder& frame : FrameBorders) {
    if (frame.sprite == sprite) {
      return frame.border;
    }
  }
  return 0.0F;
}

void registerSkin(rw::ui::SpriteLibrary& sprites) {
  for (const FrameBorder& frame : FrameBorders) {
    sprites.setSliceBorder(std::string(frame.sprite), frame.border);
  }
}

}  // namespace ringway::content
