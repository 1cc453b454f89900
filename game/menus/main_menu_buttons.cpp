/*
 * Answers the main menu's buttons and decides at each start whether the rating panel appears.
 * Scene changes go through ZOLTApplication::LoadLevel, while the advertising, rating and social
 * buttons pass a class and method name to callStatic. The display count is a static of
 * ZOLTApplication, so it outlives this component and carries on when the menu is started again.
 */
#include "game/menus/main_menu_buttons.hpp"

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/interface/object_switch.hpp"
#include "game/menu_kit/menu_objects.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "game/shell/static_calls.hpp"
#include "game/shell/zolt_application.hpp"

namespace ringway {

// The strings are separate from the C++ names: a method can be renamed without changing the name
// it is registered under.
void MainMenuButtons::describe(rw::TypeBuilder<MainMenuButtons>& type) {
  type.op("CloseRateUs", &MainMenuButtons::CloseRateUs)
      .op("StartButtonPressed", &MainMenuButtons::StartButtonPressed)
      .op("ProductsPurchaseButtonPressed", &MainMenuButtons::ProductsPurchaseButtonPressed)
      .op("ShowGameCompleteAd", &MainMenuButtons::ShowGameCompleteAd)
      .op("MoreAppsButtonClick", &MainMenuButtons::MoreAppsButtonClick)
      .op("RateUsButtonClick", &MainMenuButtons::RateUsButtonClick)
      .op("PrivacyPolicyButtonPress", &MainMenuButtons::PrivacyPolicyButtonPress)
      .op("MoreAppsCBButtonClick", &MainMenuButtons::MoreAppsCBButtonClick)
      .op("FBButtonClick", &MainMenuButtons::FBButtonClick)
      .op("TwitterButtonClick", &MainMenuButtons::TwitterButtonClick)
      .op("GPlusButtonClick", &MainMenuButtons::GPlusButtonClick);
}

void MainMenuButtons::start() {
  // A panel that is already set wins; the lookup by name serves only an empty handle.
  if (!RateusDialogue) {
    // The panel starts hidden, so the lookup includes inactive objects.
    if (rw::GameObject* panel = gameObject().scene().findAny(RateUsDialogueName)) {
      RateusDialogue = panel->handle();
    }
  }
  // Hidden first, so a panel left active does not show on a start when it is not due.
  CloseRateUs();
  const int count = ZOLTApplication::MainMenuDisplayCount;
  // Shows the panel at counts 1, 3, 6, 9 and so on. Zero is excluded by its own test because 0 % 3
  // is also 0.
  if (count > 0 && (count == 1 || count % 3 == 0)) {
    setActive(RateusDialogue, true);
  }
  // Raised after the test, so the test sees the number from before this start.
  ++ZOLTApplication::MainMenuDisplayCount;
}

void MainMenuButtons::CloseRateUs() {
  setActive(RateusDialogue, false);
}

void MainMenuButtons::StartButtonPressed() {
  ZOLTApplication::LoadLevel(engine(), scenes::LevelSelection);
  // Class and method are plain strings, so the compiler cannot catch a misspelt name.
  callStatic(engine(), "AdInitializer", "ShowStartButtonPressAdd");
}

void MainMenuButtons::ProductsPurchaseButtonPressed() {
  // Written before the load, so the key already names the main menu when the purchase scene
  // starts.
  engine().prefs().setString(keys::ProductBackScene, scenes::MainMenu);
  ZOLTApplication::LoadLevel(engine(), scenes::ProductPurchase);
}

void MainMenuButtons::ShowGameCompleteAd() {
  callStatic(engine(), "AdInitializer", "ShowGameCompleteScreenAdd");
}

void MainMenuButtons::MoreAppsButtonClick() {
  callStatic(engine(), "AdInitializer", "MoreAppsButtonPress");
}

void MainMenuButtons::RateUsButtonClick() {
  callStatic(engine(), "AdInitializer", "RateUsButtonPress");
}

void MainMenuButtons::PrivacyPolicyButtonPress() {
  callStatic(engine(), "AdInitializer", "PrivacyPolicyButtonPress");
}

void MainMenuButtons::MoreAppsCBButtonClick() {
  callStatic(engine(), "AdInitializer", "ShowCBMoreApps");
}

void MainMenuButtons::FBButtonClick() {
  callStatic(engine(), "AdInitializer", "FBButtonClick");
}

void MainMenuButtons::TwitterButtonClick() {
  callStatic(engine(), "AdInitializer", "TwitterButtonClick");
}

void MainMenuButtons::GPlusButtonClick() {
  callStatic(engine(), "AdInitializer", "GPlusButtonClick");
}

}  // namespace ringway
