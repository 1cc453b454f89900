/*
 * Follows a player through the garage carousel: browsing, buying, selecting and opening the shop
 * menus. Each test seeds the prefs, builds a garage from a list of prices where 0 means owned, and
 * presses the buttons through the controller's methods. The shown vehicle and the stored one are
 * separate: browsing onto a locked vehicle moves the first and leaves the second. Coins and locks
 * live in the prefs, which is how the garage and the other shops agree on them.
 */
#include "game/garage/vehicles_controller.hpp"

#include <gtest/gtest.h>

#include "game/menu_kit/lock_controller.hpp"
#include "game/menus/vehicle_selection_controller.hpp"
#include "tests/game/garage/garage_fixture.hpp"

namespace ringway {
namespace {

class VehiclesControllerTest : public testing::GarageFixture {
 protected:
  // Scans the whole list without stopping, so it returns the highest active index, or -1 when no
  // vehicle is active.
  int shown() {
    int index = -1;
    for (std::size_t i = 0; i < garage().Vehicles.size(); ++i) {
      if (garage().Vehicles[i]->activeSelf()) {
        index = static_cast<int>(i);
      }
    }
    return index;
  }
  bool visible(const char* name) { return object(name).activeSelf(); }
};

TEST_F(VehiclesControllerTest, TheNextButtonHidesItselfOnePressAfterTheLastVehicle) {
  prefs().setInt(keys::SelectedVehicle, 3);
  build({0, 0, 0, 0});
  EXPECT_EQ(shown(), 3);
  EXPECT_TRUE(visible("Next"));
  // Already on the last vehicle, so this press moves nothing and only hides the button. Going back
  // one vehicle brings it out again.
  garage().NextVehicle();
  EXPECT_FALSE(visible("Next"));
  EXPECT_EQ(shown(), 3);
  garage().PreviousVehicle();
  EXPECT_TRUE(visible("Next"));
  EXPECT_EQ(shown(), 2);
  // From 2 these two presses reach 0 with the button still visible; it takes a third press, at the
  // end of the row, to hide it.
  garage().PreviousVehicle();
  garage().PreviousVehicle();
  EXPECT_EQ(shown(), 0);
  EXPECT_TRUE(visible("Prev"));
  garage().PreviousVehicle();
  EXPECT_FALSE(visible("Prev"));
  EXPECT_EQ(shown(), 0);
}

TEST_F(VehiclesControllerTest, BrowsingOntoALockedVehicleKeepsTheGaragesVehicle) {
  prefs().setInt(keys::SelectedVehicle, 1);
  build({0, 0, 700});
  garage().NextVehicle();
  EXPECT_EQ(shown(), 2);
  // Vehicle 2 is on show but not owned, so the stored choice stays at 1 and the player can't drive
  // off in it.
  EXPECT_EQ(prefs().getInt(keys::SelectedVehicle), 1);
  EXPECT_EQ(garage().VehiclePrice->text, "700");
  EXPECT_TRUE(visible("LockIcon"));
  EXPECT_TRUE(visible("Buy"));
  EXPECT_FALSE(visible("Select"));
  garage().PreviousVehicle();
  EXPECT_EQ(garage().VehiclePrice->text, "Select");
  EXPECT_EQ(prefs().getInt(keys::SelectedVehicle), 1);
}

TEST_F(VehiclesControllerTest, ExactlyThePriceBuysTheVehicleAndOneCoinLessDoesNot) {
  prefs().setInt(keys::TotalCoins, 699);
  build({0, 700});
  garage().NextVehicle();
  garage().SelectOrBuy();
  EXPECT_TRUE(visible("NotEnoughCoins"));
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 699);
  // Closes the dialog before the second attempt, which starts again from the same shown vehicle.
  garage().Ok_NotEnoughCoins();

  // Written straight to the prefs, with no rebuild: the next press must work from the new balance.
  prefs().setInt(keys::TotalCoins, 700);
  garage().SelectOrBuy();
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 0);
  EXPECT_EQ(prefs().getInt(keys::SelectedVehicle), 1);
  EXPECT_EQ(garage().VehiclePrice->text, "Select");
  EXPECT_FALSE(visible("LockIcon"));
}

TEST_F(VehiclesControllerTest, CoinsSpentInAnotherShopSinceTheStartAreTakenIntoAccount) {
  prefs().setInt(keys::TotalCoins, 700);
  build({0, 700});
  // The garage holds a balance of 700 from its start. The prefs then drop to 600, and the purchase
  // must go by them, or a vehicle for 700 would be sold to a player with 600.
  EXPECT_EQ(garage().TotalCoins, 700);
  prefs().setInt(keys::TotalCoins, 600);
  garage().NextVehicle();
  garage().SelectOrBuy();
  EXPECT_TRUE(visible("NotEnoughCoins"));
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 600);
}

TEST_F(VehiclesControllerTest, ABoughtVehicleStaysBoughtWhateverVehicleWasShownBefore) {
  prefs().setInt(keys::TotalCoins, 5000);
  build({0, 700, 900});
  garage().NextVehicle();
  garage().SelectOrBuy();  // bought while the garage's vehicle was 0
  garage().NextVehicle();
  EXPECT_EQ(garage().VehiclePrice->text, "900");
  garage().PreviousVehicle();
  EXPECT_EQ(garage().VehiclePrice->text, "Select");
  EXPECT_FALSE(garage().lockOf(1)->islocked);
  // The lock key takes a vehicle number as well as the lock's prefix and id. The purchase must
  // read as owned for each number from 0 to 2, otherwise vehicle 1 would appear locked again once
  // the garage's vehicle changed.
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(prefs().getInt(keys::vehicleLock(n, "Vehicle", 1)), 1) << "vehicle number " << n;
  }
  // 5000 less one payment of 700; looking at the vehicle for 900 and coming back costs nothing.
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 4300);
}

TEST_F(VehiclesControllerTest, SelectingReturnsToTheMainMenuWithTheVehicle) {
  build({0, 0});
  garage().NextVehicle();
  // The vehicle is free and so already owned, which makes this press select it and leave the
  // garage instead of buying.
  garage().SelectOrBuy();
  EXPECT_EQ(prefs().getInt(keys::SelectedVehicle), 1);
  EXPECT_TRUE(visible("MainMenu"));
  EXPECT_FALSE(visible("GaragePanel"));
  EXPECT_TRUE(log().containsSinceMark("SELECT OR BUY"));
}

TEST_F(VehiclesControllerTest, MenusOpenInPlaceOfTheCarMenuAndUnknownOnesAreRefused) {
  build({0});
  garage().OpenMenu(2);
  EXPECT_TRUE(visible("GlossMenu"));
  EXPECT_FALSE(visible("CarMenu"));
  garage().CloseMenu(2);
  EXPECT_FALSE(visible("GlossMenu"));
  EXPECT_TRUE(visible("CarMenu"));
  garage().OpenMenu(9);
  // A refused menu must not hide the car menu first, or the player would be left with no menu at
  // all.
  EXPECT_TRUE(visible("CarMenu"));
  EXPECT_GT(log().count(rw::LogLevel::Error, "no menu 9"), 0U);
}

TEST_F(VehiclesControllerTest, AVehicleBoughtInEitherShopIsOwnedInTheOther) {
  prefs().setInt(keys::TotalCoins, 2000);
  build({0, 700, 900});
  // The vehicle panel of the same scene sells the same vehicles under global locks.
  rw::Handle<VehicleSelectionController> panel;
  {
    rw::Scene& scene = *engine().scenes().active();
    rw::GameObject& p = scene.create("VehiclePanel");
    auto& c = p.addComponent<VehicleSelectionController>();
    for (int i = 0; i < 3; ++i) {
      rw::GameObject& v = scene.create("PanelVehicle" + std::to_string(i), &p);
      auto& lock = v.addComponent<LockController>();
      // Copied from the garage's locks so that both shops ask the same price for the same vehicle.
      lock.price = garage().lockOf(i)->price;
      // Prefix and id together form the pref key, "Vehicle1" for id 1, which is the key the
      // garage's purchase is checked against below.
      lock.prefix = "Vehicle";
      lock.id = i;
      c.Vehicles.push_back(v.handle());
    }
    panel = c.handleAs<VehicleSelectionController>();
  }
  // Gives the panel a frame with everything still locked, so the check after the garage's purchase
  // shows that its lock follows a later change.
  frames(1);
  garage().NextVehicle();
  garage().SelectOrBuy();
  EXPECT_EQ(prefs().getInt("Vehicle1"), 1);
  EXPECT_FALSE(panel->lockOf(1)->islocked);

  // Two steps take the panel from vehicle 0 to vehicle 2, the one for 900 that the garage hasn't
  // sold.
  panel->Nextclick();
  panel->Nextclick();
  frames(1);
  panel->PurchaseHandler();
  panel->YesClick();
  // 2000 - 700 in the garage - 900 in the panel = 400.
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 400);
  garage().NextVehicle();
  EXPECT_EQ(garage().VehiclePrice->text, "Select") << "bought in the vehicle panel";
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 400) << "and not charged twice";
}

}  // namespace
}  // namespace ringway
