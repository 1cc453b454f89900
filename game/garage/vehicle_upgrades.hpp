#pragma once

#include <array>
#include <string_view>

#include "engine/core/handle.hpp"

namespace rw {
class PreferenceStore;
}
namespace rw::ui {
class Slider;
}
namespace rw::vehicle {
class VehicleController;
}

namespace ringway {

/// The parts a garage vehicle can be upgraded in, each bought level by level with coins.
enum class UpgradePart : int { Engine = 0, Brakes = 1, Handling = 2 };

inline constexpr std::array<UpgradePart, 3> UpgradeParts{UpgradePart::Engine, UpgradePart::Brakes,
                                                         UpgradePart::Handling};
inline constexpr int MaxUpgradeLevel = 3;

/// "Engine", "Brakes", "Handling": shown to the player and part of the stored key.
[[nodiscard]] std::string_view upgradeName(UpgradePart part);

/// The level bought (0..`MaxUpgradeLevel`); a stored value outside that range reads as the
/// nearest end.
[[nodiscard]] int upgradeLevel(const rw::PreferenceStore& prefs, UpgradePart part, int vehicle);

/// Coins for the next level after `level`: 400, 800, 1200.
[[nodiscard]] int upgradePrice(int level);

/// Buys the next level when the balance covers it: coins paid and the level stored together.
/// False, and nothing changed, when the part is fully upgraded or the coins are short.
bool buyUpgrade(rw::PreferenceStore& prefs, UpgradePart part, int vehicle);

/// How much each level adds to a vehicle's driving and to its garage bar.
struct UpgradeEffect {
  float engineForce = 1.0F;  ///< factor on the engine force
  float brakeForce = 1.0F;   ///< factor on the brake force
  float steering = 1.0F;     ///< factor on the steering angle and speed
  float speedBar = 0.0F;     ///< added to the speed bar (0..1 bars)
  float brakesBar = 0.0F;
  float handlingBar = 0.0F;
};
[[nodiscard]] UpgradeEffect upgradeEffect(const rw::PreferenceStore& prefs, int vehicle);

/// Adds the levels bought for `vehicle` to the bars, which already show its base values.
void showUpgradesOn(const rw::PreferenceStore& prefs, int vehicle, const rw::Handle<rw::ui::Slider>& speed,
                    const rw::Handle<rw::ui::Slider>& brakes, const rw::Handle<rw::ui::Slider>& handling);

/// Scales the vehicle's engine force, brake force and steering by the levels bought for garage
/// vehicle `vehicle`. Called once, as the vehicle is spawned for play, on the kit's base values.
void applyUpgrades(rw::vehicle::VehicleController& controller, const rw::PreferenceStore& prefs, int vehicle);

}  // namespace ringway
