/*
 * Shows the level and next price of one upgrade part for the garage's selected vehicle, and
 * handles its purchase. The level is read from the preference store each time instead of being
 * kept here, so opening the menu and trying to buy both finish with the same refresh. Without a
 * garage, neither does anything.
 */
#include "game/garage/upgrade_shop.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/audio/sound_help_manager.hpp"
#include "game/garage/vehicles_controller.hpp"

namespace ringway {

void UpgradeShop::describe(rw::TypeBuilder<UpgradeShop>& type) {
  type.op("BuyUpgrade", &UpgradeShop::BuyUpgrade);
}

void UpgradeShop::onEnable() {
  refresh();
}

void UpgradeShop::refresh() {
  const VehiclesController* garage = Garage.get();
  if (garage == nullptr) {
    return;
  }
  const int level = upgradeLevel(engine().prefs(), Part, garage->SelectedVehicle);
  if (rw::ui::Text* text = LevelText.get()) {
    text->text = std::string(upgradeName(Part)) + " level " + std::to_string(level) + " of " +
                 std::to_string(MaxUpgradeLevel);
  }
  if (rw::ui::Button* button = BuyButton.get()) {
    const bool more = level < MaxUpgradeLevel;
    button->interactable = more;
    if (rw::GameObject* caption = button->gameObject().findChild("Caption")) {
      if (auto* text = caption->getComponent<rw::ui::Text>()) {
        // The price is looked up just below the top level, since a full upgrade has no next step
        // to price.
        text->text = more ? "Upgrade: " + std::to_string(upgradePrice(level)) + " coins" : "Fully upgraded";
      }
    }
  }
}

void UpgradeShop::BuyUpgrade() {
  VehiclesController* garage = Garage.get();
  if (garage == nullptr) {
    return;
  }
  const int vehicle = garage->SelectedVehicle;
  rw::PreferenceStore& prefs = engine().prefs();
  // Read before the purchase: the log line below reports this level plus one, and the dialog test
  // needs the level the attempt started from.
  const int level = upgradeLevel(prefs, Part, vehicle);
  if (buyUpgrade(prefs, Part, vehicle)) {
    engine().log().info(std::string(upgradeName(Part)) + " of vehicle " + std::to_string(vehicle) +
                        " upgraded to level " + std::to_string(level + 1));
    if (SoundHelpManager* sounds = Sounds.get()) {
      sounds->UpgradeButtonClick();
    }
    garage->VehicleSpecifications(vehicle);
  } else if (level < MaxUpgradeLevel) {
    // A refusal below the top level is treated as a lack of coins; at the top level it passes
    // without a dialog.
    if (rw::GameObject* dialog = garage->NotEnoughCoinsDialog.get()) {
      dialog->setActive(true);
    }
  }
  refresh();
}

}  // namespace ringway
