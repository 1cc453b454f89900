/*
 * Each frame this reloads the four theme colours from the preference store and hands them to
 * apply, which paints the widgets on its own object. ApplyColors takes the colours from its caller
 * instead and goes through the same apply. The next update reads the store again, so a caller of
 * ApplyColors must also write the colours there or they last until that update.
 */
#include "game/menus/ui_color_apply.hpp"

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void UI_ColorApply::update() {
  MainColor = GetColorWithPrefix(keys::MainColor);
  SecondaryColor = GetColorWithPrefix(keys::SecondaryColor);
  TextColor = GetColorWithPrefix(keys::TextColor);
  SecondaryTextColor = GetColorWithPrefix(keys::SecondaryTextColor);
  apply();
}

void UI_ColorApply::ApplyColors(const UI_ColorBlock& colors) {
  MainColor = colors.MainColor;
  SecondaryColor = colors.SecondaryColor;
  TextColor = colors.TextColor;
  SecondaryTextColor = colors.SecondaryTextColor;
  apply();
}

glm::vec4 UI_ColorApply::GetColorWithPrefix(std::string_view prefix) const {
  const rw::PreferenceStore& prefs = engine().prefs();
  return {prefs.getFloat(keys::themeColor(prefix, 'R')), prefs.getFloat(keys::themeColor(prefix, 'G')),
          prefs.getFloat(keys::themeColor(prefix, 'B')), prefs.getFloat(keys::themeColor(prefix, 'A'))};
}

glm::vec4 UI_ColorApply::Inverse(const glm::vec4& color) {
  // With alpha kept, (0.36, 0.58, 1.0, 1.0) becomes (0.64, 0.42, 0.0, 1.0).
  return {1.0F - color.r, 1.0F - color.g, 1.0F - color.b, color.a};
}

void UI_ColorApply::apply() {
  const bool main = Type == ContentType::Main;
  const auto themed = [this](const glm::vec4& color) { return Inverted ? Inverse(color) : color; };
  if (auto* button = gameObject().getComponent<rw::ui::Button>()) {
    // Editing a copy of the block keeps whatever colours are not set here. The pressed colour is
    // the other one of the pair, so a press shows on both content types.
    rw::ui::ColorBlock colors = button->colors;
    colors.normalColor = main ? MainColor : SecondaryColor;
    colors.highlightedColor = colors.normalColor;
    colors.pressedColor = main ? SecondaryColor : MainColor;
    button->colors = colors;
  } else if (auto* image = gameObject().getComponent<rw::ui::Image>()) {
    image->color = themed(main ? MainColor : SecondaryColor);
  }
  if (auto* text = gameObject().getComponent<rw::ui::Text>()) {
    text->color = themed(main ? TextColor : SecondaryTextColor);
  }
}

}  // namespace ringway
