#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/toggle.hpp"
#include "game/menus/ui_color_selector.hpp"

namespace ringway {

/// The theme choice of the settings dialog: one toggle per theme of `interfaceThemes()`, in a
/// toggle group. Picking a theme stores it under "InterfaceTheme" (so it holds after a restart),
/// makes it the selector's theme and writes its colours at once, so no themed widget shows the
/// old colours for a frame longer than the pick.
class UI_ColorPicker : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "UI_ColorPicker";
  static void describe(rw::TypeBuilder<UI_ColorPicker>& type);

  /// The scene's theme selector; found on the first pick if not set.
  rw::Handle<UI_ColorSelector> Selector;
  /// The toggle of each theme, in the order of `interfaceThemes()`.
  std::vector<rw::Handle<rw::ui::Toggle>> Toggles;

  /// Turns on the toggle of the stored theme, without calling its handlers.
  void start() override;
  /// Makes theme `index` the one in force. An index outside the list is logged and changes
  /// nothing.
  void Pick(int index);

 private:
  UI_ColorSelector* selector();
};

}  // namespace ringway
