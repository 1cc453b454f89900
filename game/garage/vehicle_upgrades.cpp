/*
 * Keeps the upgrade levels bought for each garage vehicle and turns them into driving factors and
 * bar lengths. Levels live only in the preference store and are clamped whenever they are read, so
 * prices and effects are computed from a valid level. `upgradeEffect` is the one place where
 * levels become numbers, which keeps the garage bars and the driving in step.
 */
#include "game/garage/vehicle_upgrades.hpp"

#include <algorithm>
#include <string>

#include "engine/prefs/preference_store.hpp"
#include "engine/ui/slider.hpp"
#include "game/shell/pref_keys.hpp"
#include "vehicle/vehicle_controller.hpp"

namespace ringway {
namespace {

/// Per level: +12 % engine force, +15 % brakes, +8 % steering; the bars move a tenth each.
constexpr float EnginePerLevel = 0.12F;
constexpr float BrakesPerLevel = 0.15F;
constexpr float SteeringPerLevel = 0.08F;
constexpr float BarPerLevel = 0.1F;

}  // namespace

std::string_view upgradeName(UpgradePart part) {
  switch (part) {
    case UpgradePart::Engine:
      return "Engine";
    case UpgradePart::Brakes:
      return "Brakes";
    case UpgradePart::Handling:
      return "Handling";
  }
  // Reached only by a value outside the enum. Such a value would share the engine's stored key.
  return "Engine";
}

int upgradeLevel(const rw::PreferenceStore& prefs, UpgradePart part, int vehicle) {
  return std::clamp(prefs.getInt(keys::upgradeLevel(upgradeName(part), vehicle)), 0, MaxUpgradeLevel);
}

int upgradePrice(int level) {
  // Level 0 costs 400 * 1 and level 2 costs 400 * 3 = 1200. Level 3 is clamped to 2 and also gives
  // 1200, so the price does not tell whether a level is left to buy.
  return 400 * (std::clamp(level, 0, MaxUpgradeLevel - 1) + 1);
}

// Both refusals come before the first write, so a failed purchase leaves the store as it was. With
// level 1 and 1000 coins the price is 800: 200 coins remain and level 2 is stored.
bool buyUpgrade(rw::PreferenceStore& prefs, UpgradePart part, int vehicle) {
  const int level = upgradeLevel(prefs, part, vehicle);
  if (level >= MaxUpgradeLevel) {
    return false;
  }
  const int price = upgradePrice(level);
  const int coins = prefs.getInt(keys::TotalCoins);
  if (coins < price) {
    return false;
  }
  prefs.setInt(keys::TotalCoins, coins - price);
  prefs.setInt(keys::upgradeLevel(upgradeName(part), vehicle), level + 1);
  return true;
}

UpgradeEffect upgradeEffect(const rw::PreferenceStore& prefs, int vehicle) {
  const auto engine = static_cast<float>(upgradeLevel(prefs, UpgradePart::Engine, vehicle));
  const auto brakes = static_cast<float>(upgradeLevel(prefs, UpgradePart::Brakes, vehicle));
  const auto handling = static_cast<float>(upgradeLevel(prefs, UpgradePart::Handling, vehicle));
  // At level 3 the factors are 1.36 for the engine, 1.45 for the brakes and 1.24 for steering, and
  // each bar gains 0.3. At level 0 the factors are 1 and the bars gain nothing.
  UpgradeEffect effect;
  effect.engineForce = 1.0F + EnginePerLevel * engine;
  effect.brakeForce = 1.0F + BrakesPerLevel * brakes;
  effect.steering = 1.0F + SteeringPerLevel * handling;
  effect.speedBar = BarPerLevel * engine;
  effect.brakesBar = BarPerLevel * brakes;
  effect.handlingBar = BarPerLevel * handling;
  return effect;
}

void showUpgradesOn(const rw::PreferenceStore& prefs, int vehicle, const rw::Handle<rw::ui::Slider>& speed,
                    const rw::Handle<rw::ui::Slider>& brakes, const rw::Handle<rw::ui::Slider>& handling) {
  const UpgradeEffect effect = upgradeEffect(prefs, vehicle);
  const auto raise = [](const rw::Handle<rw::ui::Slider>& bar, float by) {
    if (rw::ui::Slider* slider = bar.get(); slider != nullptr && by > 0.0F) {
      // Adds to the value the bar holds now, so the base value must be set again before each call;
      // calling twice would count the levels twice.
      slider->setValue(slider->value() + by);
    }
  };
  raise(speed, effect.speedBar);
  raise(brakes, effect.brakesBar);
  raise(handling, effect.handlingBar);
}

void applyUpgrades(rw::vehicle::VehicleController& controller, const rw::PreferenceStore& prefs,
                   int vehicle) {
  const UpgradeEffect effect = upgradeEffect(prefs, vehicle);
  // The fields are scaled in place, so a second call would compound: 1.36 becomes about 1.85 for a
  // full engine upgrade.
  controller.engineForce *= effect.engineForce;
  controller.brakeForce *= effect.brakeForce;
  controller.maxSteerAngle *= effect.steering;
  controller.steerSpeed *= effect.steering;
}

}  // namespace ringway
