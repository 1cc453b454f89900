#include "game/menus/ui_color_picker.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/menus/ui_color_apply.hpp"
#include "game/menus/ui_color_themes.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void UI_ColorPicker::describe(rw::TypeBuilder<UI_ColorPicker>& type) {
  type.op("Pick", &UI_ColorPicker::Pick);
}

UI_ColorSelector* UI_ColorPicker::selector() {
  if (!Selector) {
    if (auto* found = engine().findComponent<UI_ColorSelector>()) {
      Selector = found->handleAs<UI_ColorSelector>();
    }
  }
  return Selector.get();
}

void UI_ColorPicker::start() {
  const auto shown = static_cast<std::size_t>(storedInterfaceTheme(engine().prefs(), engine().log()));
  if (shown < Toggles.size()) {
    if (rw::ui::Toggle* toggle = Toggles[shown].get()) {
      toggle->setIsOn(true, false);
    }
  }
}

void UI_ColorPicker::Pick(int index) {
  const auto themes = interfaceThemes();
  if (index < 0 || index >= static_cast<int>(themes.size())) {
    engine().log().error("There is no interface theme " + std::to_string(index));
    return;
  }
  const UI_ColorBlock& colors = themes[static_cast<std::size_t>(index)].colors;
  rw::PreferenceStore& prefs = engine().prefs();
  prefs.setInt(keys::InterfaceTheme, index);
  // The picker may be picked before it starts (its dialog closed), so the selector is looked up
  // here too.
  if (UI_ColorSelector* inForce = selector()) {
    inForce->SelectedColorBlock = colors;
  }
  writeThemeColors(prefs, colors);
  // Hidden panels keep the colours of their last frame until they update again: recolour every
  // themed widget now, so a panel opened later never shows the old theme for a frame.
  for (const auto& object : gameObject().scene().objects()) {
    if (auto* themed = object->getComponent<UI_ColorApply>()) {
      themed->ApplyColors(colors);
    }
  }
}

}  // namespace ringway
