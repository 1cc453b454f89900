/*
 * Checks the upgrade functions, which keep a level per part and vehicle in the preferences: buying
 * raises a level for coins, and applying turns the levels into multipliers on a vehicle's forces
 * and steering. The garage number passed in decides which stored levels count.
 */
#include "game/garage/vehicle_upgrades.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/support/engine_fixture.hpp"
#include "vehicle/vehicle_controller.hpp"

namespace ringway {
namespace {

class VehicleUpgradesTest : public testing::EngineFixture {};

TEST_F(VehicleUpgradesTest, LevelsAreBoughtOneAtATimeWhileTheCoinsLastAndStopAtTheTop) {
  prefs().setInt(keys::TotalCoins, 2000);
  EXPECT_TRUE(buyUpgrade(prefs(), UpgradePart::Engine, 1));  // 400
  EXPECT_TRUE(buyUpgrade(prefs(), UpgradePart::Engine, 1));  // 800
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 800);
  // The key is spelled out to pin the stored form, part name and then vehicle number; changing it
  // would lose levels already saved.
  EXPECT_EQ(prefs().getInt("UpgradeEngine1"), 2);
  EXPECT_FALSE(buyUpgrade(prefs(), UpgradePart::Engine, 1)) << "1200 is more than 800";
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 800);
  EXPECT_EQ(upgradeLevel(prefs(), UpgradePart::Engine, 1), 2);
  EXPECT_EQ(upgradeLevel(prefs(), UpgradePart::Engine, 0), 0) << "levels are per vehicle";

  // Exactly the price of the third level, so having just enough is accepted.
  prefs().setInt(keys::TotalCoins, 1200);
  EXPECT_TRUE(buyUpgrade(prefs(), UpgradePart::Engine, 1));
  prefs().setInt(keys::TotalCoins, 99999);
  // Level 3 is the top, so the purchase is refused however many coins there are, and none are
  // taken.
  EXPECT_FALSE(buyUpgrade(prefs(), UpgradePart::Engine, 1)) << "fully upgraded";
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 99999);
}

TEST_F(VehicleUpgradesTest, EachLevelStrengthensItsOwnPartAndAStoredLevelOutOfRangeIsHeld) {
  // Levels are held to 0..3: -4 counts as 0 and leaves the brakes at 1.0, and 50 counts as 3 and
  // gives steering 1.24.
  prefs().setInt("UpgradeEngine2", 3);
  prefs().setInt("UpgradeBrakes2", -4);
  prefs().setInt("UpgradeHandling2", 50);
  const UpgradeEffect effect = upgradeEffect(prefs(), 2);
  // Engine level 3 gives 1 + 3 * 0.12 = 1.36; the next test has level 2 at 1.24.
  EXPECT_FLOAT_EQ(effect.engineForce, 1.36F);
  EXPECT_FLOAT_EQ(effect.brakeForce, 1.0F);
  EXPECT_FLOAT_EQ(effect.steering, 1.24F);
  EXPECT_FLOAT_EQ(effect.speedBar, 0.3F);
  EXPECT_FLOAT_EQ(effect.brakesBar, 0.0F);
  const UpgradeEffect none = upgradeEffect(prefs(), 0);
  EXPECT_FLOAT_EQ(none.engineForce, 1.0F);
  EXPECT_FLOAT_EQ(none.handlingBar, 0.0F);
}

TEST_F(VehicleUpgradesTest, TheSpawnedVehicleDrivesWithTheLevelsOfItsGarageNumber) {
  prefs().setInt("UpgradeEngine1", 2);
  prefs().setInt("UpgradeBrakes1", 1);
  prefs().setInt("UpgradeHandling0", 3);  // another vehicle's
  // An untouched controller supplies the starting values, so the test checks the multipliers and
  // still holds when those defaults change.
  rw::vehicle::VehicleController base;
  rw::vehicle::VehicleController car;
  applyUpgrades(car, prefs(), 1);
  EXPECT_FLOAT_EQ(car.engineForce, base.engineForce * 1.24F);
  EXPECT_FLOAT_EQ(car.brakeForce, base.brakeForce * 1.15F);
  // Only vehicle 0 has a handling level, so any change to the steering here would mean the wrong
  // number was read.
  EXPECT_FLOAT_EQ(car.maxSteerAngle, base.maxSteerAngle);
  EXPECT_FLOAT_EQ(car.steerSpeed, base.steerSpeed);
}

}  // namespace
}  // namespace ringway
