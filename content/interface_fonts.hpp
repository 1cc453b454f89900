#pragma once

#include "engine/ui/draw/interface_painter.hpp"

namespace ringway::content {

/// The game's typefaces in the asset folder: the display face for titles, the text face for the
/// rest, and DejaVu Sans to stand in for either when its file is missing or damaged.
[[nodiscard]] rw::ui::InterfaceDrawingSettings interfaceFonts();

/// The same files for measuring text headless (layout checks, tools).
[[nodiscard]] rw::ui::FontFiles interfaceFontFiles();

}  // namespace ringway::content
