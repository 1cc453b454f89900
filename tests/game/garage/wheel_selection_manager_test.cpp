/*
 * Checks how the wheel shop fits tyres to the shown vehicle and keeps the vehicle's own wheels in
 * step. Building the garage fits the stored set, pressing a set's button previews it, and buying
 * and selecting store it under keys that begin with the vehicle number. Fitting puts tyres under
 * the wheel objects and hides the meshes of those wheels. A change of set or vehicle therefore has
 * to remove the old tyres, and a vehicle left behind needs its meshes back.
 */
#include "game/garage/wheel_selection_manager.hpp"

#include <gtest/gtest.h>

#include "tests/game/garage/garage_fixture.hpp"

namespace ringway {
namespace {

class WheelSelectionManagerTest : public testing::GarageFixture {
 protected:
  /// Every tyre now fitted on the shown vehicle's wheels.
  std::vector<rw::GameObject*> tyres() {
    std::vector<rw::GameObject*> found;
    for (const auto& handle : wheels().InstantiatedWheels) {
      if (rw::GameObject* t = handle.get()) {
        found.push_back(t);
      }
    }
    return found;
  }
  // Counts tyres in the scene by name prefix instead of through InstantiatedWheels, so a tyre the
  // manager has dropped from its list but left in the world is still found. Objects already marked
  // destroyed don't count.
  std::size_t tyreObjects() {
    std::size_t count = 0;
    for (const auto& o : engine().scenes().active()->objects()) {
      if (!o->destroyed() && o->name().rfind("Tyre", 0) == 0) {
        ++count;
      }
    }
    return count;
  }
  // Reads the wheel's own mesh, not the tyre below it. The wheel must exist on that vehicle,
  // because the result of the search is used unchecked.
  bool ownWheelShown(int vehicle, const char* wheel) {
    rw::GameObject* w = garage().vehicle(vehicle)->findChild(wheel);
    return w->getComponent<rw::render::MeshRenderer>()->enabled();
  }
};

TEST_F(WheelSelectionManagerTest, AFourWheelerGetsFourTyresTurnedRoundInPlaceOfItsWheels) {
  prefs().setInt(keys::wheelNum(0), 2);
  build({0});
  ASSERT_EQ(tyres().size(), 4U);
  for (rw::GameObject* tyre : tyres()) {
    EXPECT_EQ(tyre->name(), "Tyre2");
    EXPECT_NEAR(tyre->transform().localEulerAngles().y, 180.0F, 1e-3F);
    EXPECT_EQ(tyre->transform().localPosition, glm::vec3(0.0F));
  }
  // The list has a fixed order, front left first and rear left third, which the six-wheel test
  // relies on when it picks out a tyre by index.
  EXPECT_EQ(tyres()[0]->parent().get()->name(), "FL");
  EXPECT_EQ(tyres()[2]->parent().get()->name(), "RL");
  for (const char* wheel : {"FL", "FR", "RL", "RR"}) {
    EXPECT_FALSE(ownWheelShown(0, wheel)) << wheel;
  }
}

TEST_F(WheelSelectionManagerTest, ASixWheelerGetsSixAndOnlyTheExtraLeftRearIsNotTurned) {
  Layout layout;
  layout.prices = {0};
  layout.sixWheels = {0};
  buildLayout(layout);
  ASSERT_EQ(tyres().size(), 6U);
  for (std::size_t i = 0; i < 6; ++i) {
    // Index 4 is the one tyre that keeps a yaw of 0; the other five are turned by 180 degrees.
    EXPECT_NEAR(tyres()[i]->transform().localEulerAngles().y, i == 4 ? 0.0F : 180.0F, 1e-3F) << i;
  }
  EXPECT_TRUE(ownWheelShown(0, "XL")) << "the extra wheels keep their own meshes";
}

TEST_F(WheelSelectionManagerTest, PickingSetsAgainAndAgainNeverLeavesMoreThanOneSetFitted) {
  build({0});
  // Presses the sets 0, 1, 2, 0, 1, so each press has to replace a different set.
  for (int i = 0; i < 5; ++i) {
    wheels().WheelSelectionButtonPressed(i % 3);
  }
  // Checked before a frame has run as well as after: the old tyres must be marked destroyed within
  // the press itself.
  EXPECT_EQ(tyreObjects(), 4U);
  frames(1);
  EXPECT_EQ(tyreObjects(), 4U);
}

TEST_F(WheelSelectionManagerTest, ALockedSetIsPreviewedAndBackRefitsTheStoredOne) {
  build({0});
  garage().OpenMenu(1);
  wheels().WheelSelectionButtonPressed(1);
  EXPECT_EQ(tyres().front()->name(), "Tyre1");
  EXPECT_TRUE(object("WheelSet1Buy").activeSelf());
  EXPECT_TRUE(object("WheelSet1Hover").activeSelf());
  wheels().BackFromWheelSelection();
  EXPECT_EQ(tyres().front()->name(), "Tyre0");
  EXPECT_FALSE(object("WheelMenu").activeSelf());
  EXPECT_TRUE(object("CarMenu").activeSelf());
}

TEST_F(WheelSelectionManagerTest, ExactlyThePriceBuysASetWhichIsStoredForThatVehicleOnly) {
  prefs().setInt(keys::SelectedVehicle, 3);
  // One coin less than the price of 300. The failed purchase keeps set 2 picked, so the second
  // Buy() needs no new press.
  prefs().setInt(keys::TotalCoins, 299);
  build({0, 0, 0, 0});
  wheels().WheelSelectionButtonPressed(2);
  wheels().Buy();
  EXPECT_TRUE(object("NotEnoughCoins").activeSelf());
  prefs().setInt(keys::TotalCoins, 300);
  wheels().Buy();
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 0);
  // "3Wheel2" records that vehicle 3 owns set 2, while "3WheelNum" records which set it wears.
  // Buying writes the first and Select() the second.
  EXPECT_EQ(prefs().getInt("3Wheel2"), 1);
  wheels().Select();
  EXPECT_EQ(prefs().getInt("3WheelNum"), 2);
  // Asks for the key itself, since a stored set 0 would read the same as no entry.
  EXPECT_FALSE(prefs().hasKey("0WheelNum"));
  EXPECT_FALSE(prefs().hasKey("2WheelNum"));
}

TEST_F(WheelSelectionManagerTest, AVehicleThePreviewLeavesGetsItsOwnWheelsBack) {
  build({0, 0});
  EXPECT_FALSE(ownWheelShown(0, "FL"));
  garage().NextVehicle();
  wheels().WheelSelectionButtonPressed(1);
  EXPECT_TRUE(ownWheelShown(0, "FL"));
  EXPECT_TRUE(ownWheelShown(0, "RR"));
  EXPECT_FALSE(ownWheelShown(1, "FL"));
  // No tyre may stay under the wheel, or it would overlap the mesh that is shown again.
  EXPECT_TRUE(garage().vehicle(0)->findChild("FL")->children().empty());
}

TEST_F(WheelSelectionManagerTest, AStoredSetTheShopDoesNotHaveFitsTheFirst) {
  // Set 8 doesn't exist in the shop, so both the index and the fitted tyres must fall back to set
  // 0.
  prefs().setInt(keys::wheelNum(0), 8);
  build({0});
  EXPECT_EQ(wheels().SelectedIndex, 0);
  ASSERT_EQ(tyres().size(), 4U);
  EXPECT_EQ(tyres().front()->name(), "Tyre0");
}

}  // namespace
}  // namespace ringway
