/*
 * Copies the selected colour block into the store on every update, without checking what is there.
 * Colours written to the store by other code therefore last until the next update unless
 * SelectedColorBlock is changed as well.
 */
#include "game/menus/ui_color_selector.hpp"

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void UI_ColorSelector::describe(rw::TypeBuilder<UI_ColorSelector>& type) {
  type.op("SetColor", &UI_ColorSelector::SetColor);
}

void UI_ColorSelector::update() {
  SetColorWithPrefix(keys::MainColor, SelectedColorBlock.MainColor);
  SetColorWithPrefix(keys::SecondaryColor, SelectedColorBlock.SecondaryColor);
  SetColorWithPrefix(keys::TextColor, SelectedColorBlock.TextColor);
  SetColorWithPrefix(keys::SecondaryTextColor, SelectedColorBlock.SecondaryTextColor);
}

// The prefix and one channel letter form each key, so the letters here must match those that
// UI_ColorApply::GetColorWithPrefix reads.
void UI_ColorSelector::SetColorWithPrefix(std::string_view prefix, const glm::vec4& color) {
  rw::PreferenceStore& prefs = engine().prefs();
  prefs.setFloat(keys::themeColor(prefix, 'R'), color.r);
  prefs.setFloat(keys::themeColor(prefix, 'G'), color.g);
  prefs.setFloat(keys::themeColor(prefix, 'B'), color.b);
  prefs.setFloat(keys::themeColor(prefix, 'A'), color.a);
}

void UI_ColorSelector::SetColor(int /*index*/) {}

}  // namespace ringway
