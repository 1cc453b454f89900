#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/button.hpp"

namespace ringway {

class MainMenuSceneHandler;

/// The main menu's quick play buttons: each plays one open level and says which ("Play Level 7").
/// They offer the latest open levels, up to one per button; buttons beyond the open levels are
/// hidden. Refreshed whenever the panel that carries them is shown.
class QuickPlay : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "QuickPlay";
  static void describe(rw::TypeBuilder<QuickPlay>& type);

  std::vector<rw::Handle<rw::ui::Button>> Buttons;
  /// Loads the level (its `SelectLevel`).
  rw::Handle<MainMenuSceneHandler> Menu;

  void onEnable() override;

  /// Bound to button `slot`: stores the level it offers as "SelectedLevel", then loads the level.
  void PlayQuickLevel(int slot);
  /// The level index (0 for "Level 1") button `slot` offers, or -1 when it offers none.
  [[nodiscard]] int levelOf(int slot) const;

 private:
  void refresh();
};

}  // namespace ringway
