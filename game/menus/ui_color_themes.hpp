#pragma once

#include <span>
#include <string_view>

#include "game/menus/ui_color_block.hpp"

namespace rw {
class Log;
class PreferenceStore;
}  // namespace rw

namespace ringway {

/// One interface theme the player can pick in the settings dialog.
struct UI_ColorTheme {
  std::string_view name;
  UI_ColorBlock colors;
};

/// The themes of the settings dialog, in the order it lists them; the first is the default.
/// The main colour tints the skin's frames (buttons, panels, controls), which are drawn in grey
/// for it (tools/make_theme_art.py); the secondary colour is a pressed button; the text colour
/// is the titles'. Every text stays readable: white captions keep a contrast of 4:1 or more on
/// the brightest part of a button in each theme (3.5:1 in the night theme, the skin as drawn),
/// and 9:1 or more on a panel.
[[nodiscard]] std::span<const UI_ColorTheme> interfaceThemes();

/// The theme stored under "InterfaceTheme". Absent gives the first; a value outside the list
/// (a damaged or newer store) gives the first too, with a warning in `log`.
[[nodiscard]] int storedInterfaceTheme(const rw::PreferenceStore& prefs, rw::Log& log);

/// Writes `colors` to the theme keys at once, where every `UI_ColorApply`
/// reads them.
void writeThemeColors(rw::PreferenceStore& prefs, const UI_ColorBlock& colors);

}  // namespace ringway
