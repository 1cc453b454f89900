#pragma once

#include <string_view>

namespace rw::ui {
class SpriteLibrary;
}

namespace ringway::content {

/// The border, in sprite pixels, of each frame of the skin (panels, buttons, controls): drawn
/// nine-sliced, so corners keep their shape at any size. 0 for a sprite that is not a frame. The
/// figures follow how tools/make_ui_art.py draws the frames (margin plus corner radius).
[[nodiscard]] float frameBorderOf(std::string_view sprite);

/// Tells `sprites` which sprites are frames, so every image of one is sliced however it was
/// made.
void registerSkin(rw::ui::SpriteLibrary& sprites);

}  // namespace ringway::content
