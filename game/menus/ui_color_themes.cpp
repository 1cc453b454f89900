/*
 * Holds the fixed table of interface themes and turns the stored choice into an index that is
 * valid for it. Callers get the index from storedInterfaceTheme, look the colours up through
 * interfaceThemes and publish them with writeThemeColors. The table is constant, so the shared
 * state is the preference store.
 */
#include "game/menus/ui_color_themes.hpp"

#include <array>
#include <string>

#include "engine/core/log.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {
namespace {

constexpr glm::vec4 rgb(float r, float g, float b) {
  return {r, g, b, 1.0F};
}
/// A pressed button: the main colour a quarter darker.
constexpr glm::vec4 pressed(glm::vec4 main) {
  // Alpha is left alone, so the night blue (0.36, 0.58, 1.0) gives (0.27, 0.435, 0.75) at the same
  // opacity.
  return {main.r * 0.75F, main.g * 0.75F, main.b * 0.75F, main.a};
}

// The night blue is the colour the skin was drawn in; tools/make_theme_art.py keeps its value.
constexpr glm::vec4 NightMain = rgb(0.36F, 0.58F, 1.0F);
constexpr glm::vec4 SunsetMain = rgb(0.86F, 0.38F, 0.27F);
constexpr glm::vec4 ForestMain = rgb(0.24F, 0.58F, 0.37F);
constexpr glm::vec4 GraphiteMain = rgb(0.52F, 0.54F, 0.60F);

// A theme's position is the number kept under the InterfaceTheme key, so reordering or inserting
// entries changes what a saved choice means. Each row gives main, secondary, text and secondary
// text colours, in the field order of UI_ColorBlock.
const std::array<UI_ColorTheme, 4> Themes{{
    {"Night", {NightMain, pressed(NightMain), rgb(1.0F, 1.0F, 1.0F), rgb(0.72F, 0.78F, 0.90F)}},
    {"Sunset", {SunsetMain, pressed(SunsetMain), rgb(1.0F, 0.93F, 0.82F), rgb(0.95F, 0.78F, 0.66F)}},
    {"Forest", {ForestMain, pressed(ForestMain), rgb(0.88F, 1.0F, 0.90F), rgb(0.70F, 0.88F, 0.74F)}},
    {"Graphite", {GraphiteMain, pressed(GraphiteMain), rgb(1.0F, 1.0F, 1.0F), rgb(0.80F, 0.82F, 0.86F)}},
}};

void writeColor(rw::PreferenceStore& prefs, std::string_view prefix, const glm::vec4& color) {
  prefs.setFloat(keys::themeColor(prefix, 'R'), color.r);
  prefs.setFloat(keys::themeColor(prefix, 'G'), color.g);
  prefs.setFloat(keys::themeColor(prefix, 'B'), color.b);
  prefs.setFloat(keys::themeColor(prefix, 'A'), color.a);
}

}  // namespace

std::span<const UI_ColorTheme> interfaceThemes() {
  return Themes;
}

int storedInterfaceTheme(const rw::PreferenceStore& prefs, rw::Log& log) {
  // A missing key is the normal state before a first pick, so it returns before the range check
  // and logs nothing.
  if (!prefs.hasKey(keys::InterfaceTheme)) {
    return 0;
  }
  const int stored = prefs.getInt(keys::InterfaceTheme);
  // With four themes, 0 to 3 pass; 4 or -1 gives a warning and index 0. The stored value is not
  // rewritten, so the warning comes back on the next call.
  if (stored < 0 || stored >= static_cast<int>(Themes.size())) {
    log.warning("The stored interface theme " + std::to_string(stored) + " is not one of the " +
                std::to_string(Themes.size()) + " themes; showing the " + std::string(Themes[0].name) +
                " theme");
    return 0;
  }
  return stored;
}

void writeThemeColors(rw::PreferenceStore& prefs, const UI_ColorBlock& colors) {
  writeColor(prefs, keys::MainColor, colors.MainColor);
  writeColor(prefs, keys::SecondaryColor, colors.SecondaryColor);
  writeColor(prefs, keys::TextColor, colors.TextColor);
  writeColor(prefs, keys::SecondaryTextColor, colors.SecondaryTextColor);
}

}  // namespace ringway
