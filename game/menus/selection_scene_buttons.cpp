/*
 * Prepares the level buttons from the stored progress, then carries the player's pick to the
 * gameplay scene. `start` publishes the level total, shows one style group, takes that group's
 * children as the level buttons and opens or locks each by its index. A pick is held in `sLevelNo`
 * and reaches the preferences only when the play button is pressed.
 */
#include "game/menus/selection_scene_buttons.hpp"

#include <algorithm>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/ads/zolt_gameplay_settings.hpp"
#include "game/interface/object_switch.hpp"
#include "game/menu_kit/menu_objects.hpp"
#include "game/menus/level_selection_button.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "game/shell/zolt_application.hpp"

namespace ringway {

void SelectionSceneButtons::describe(rw::TypeBuilder<SelectionSceneButtons>& type) {
  type.op("LevelDidSelected", &SelectionSceneButtons::LevelDidSelected)
      .op("NextButtonPressed", &SelectionSceneButtons::NextButtonPressed)
      .op("BackButtonPress", &SelectionSceneButtons::BackButtonPress)
      .op("ProductsPurchaseButtonPressed", &SelectionSceneButtons::ProductsPurchaseButtonPressed);
}

void SelectionSceneButtons::start() {
  rw::PreferenceStore& prefs = engine().prefs();
  rw::Log& log = engine().log();
  SelectedLevelButtonStyle = ZOLTGameplaySettings::getButtonsTypeInLevelSelectionIndex();
  // Written ahead of the early return below, so the total is stored even when no button group is
  // set; `QuickPlay` caps its levels with it.
  prefs.setInt(keys::TotalLevels, LevelCount);

  NotUsed = true;
  for (const auto& group : LevelButtonStyleParents) {
    if (group) {
      NotUsed = false;
    }
  }
  if (NotUsed) {
    return;
  }
  // Every group is switched off first, so only the chosen style shows, whatever state the scene
  // left them in.
  for (const auto& group : LevelButtonStyleParents) {
    setActive(group, false);
  }
  LevelButtonsParent = chosenStyleGroup();
  setActive(LevelButtonsParent, true);

  TotalLevels = prefs.getInt(keys::TotalLevels);
  log.info("TotalLevels " + std::to_string(TotalLevels));
  UnlockedLevelsCount = prefs.getInt(keys::UnlockedLevelsCount);
  log.info("UnlockedLevelsCount " + std::to_string(UnlockedLevelsCount));
  // A count of 0 is raised to 1 and stored, so the first level is open from the start.
  if (UnlockedLevelsCount == 0) {
    UnlockedLevelsCount = 1;
    prefs.setInt(keys::UnlockedLevelsCount, 1);
  }

  // One slot per level, starting empty; a negative total is raised to 0 because it would turn into
  // a huge size when cast. Child `j` of the group becomes the button of level `j`, so the order of
  // the children matters. Levels without a child keep an empty handle, and surplus children are
  // left as they are.
  LevelButtons.assign(static_cast<std::size_t>(std::max(TotalLevels, 0)), rw::ObjectHandle());
  if (const rw::GameObject* parent = LevelButtonsParent.get()) {
    const auto& children = parent->children();
    for (std::size_t j = 0; j < LevelButtons.size() && j < children.size(); ++j) {
      LevelButtons[j] = children[j];
    }
    if (children.size() < LevelButtons.size()) {
      log.warning("The level button group holds " + std::to_string(children.size()) + " buttons for " +
                  std::to_string(LevelButtons.size()) + " levels");
    }
  }
  for (std::size_t j = 0; j < LevelButtons.size(); ++j) {
    rw::GameObject* object = LevelButtons[j].get();
    auto* button = object != nullptr ? object->getComponent<LevelSelectionButton>() : nullptr;
    if (button == nullptr) {
      continue;
    }
    // With a count of 3, indices 0, 1 and 2 are opened and index 3 onwards is locked.
    if (static_cast<int>(j) < UnlockedLevelsCount) {
      button->UnlockButton();
    } else {
      button->LockButton();
    }
  }
}

// An index in range whose handle is empty also falls back to the first group that is set. `start`
// gets here only when at least one group is set, so it does not receive the empty handle.
rw::ObjectHandle SelectionSceneButtons::chosenStyleGroup() {
  if (const auto at = indexIn(LevelButtonStyleParents.size(), SelectedLevelButtonStyle);
      at && LevelButtonStyleParents[*at]) {
    return LevelButtonStyleParents[*at];
  }
  engine().log().warning("Level button style " + std::to_string(SelectedLevelButtonStyle) +
                         " has no button group; using the first group");
  for (const auto& group : LevelButtonStyleParents) {
    if (group) {
      return group;
    }
  }
  return {};
}

// Only remembers the pick, so the player can change it freely before pressing play.
void SelectionSceneButtons::LevelDidSelected(int no) {
  sLevelNo = no;
}

void SelectionSceneButtons::NextButtonPressed() {
  // `sLevelNo` begins at 0, so pressing play without a pick starts level index 0.
  engine().prefs().setInt(keys::SelectedLevel, sLevelNo);
  ZOLTApplication::LoadLevel(engine(), scenes::GamePlay);
}

void SelectionSceneButtons::BackButtonPress() {
  ZOLTApplication::LoadLevel(engine(), scenes::MainMenu);
}

void SelectionSceneButtons::ProductsPurchaseButtonPressed() {
  // Set before the load so that the value is already stored when the purchase scene starts.
  engine().prefs().setString(keys::ProductBackScene, scenes::MainMenu);
  ZOLTApplication::LoadLevel(engine(), scenes::ProductPurchase);
}

}  // namespace ringway
