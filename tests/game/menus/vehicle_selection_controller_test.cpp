/*
 * Tests the panel for browsing, buying and choosing vehicles. Only one vehicle is active at a
 * time, and the Next and Prev calls move that position, which the buy and play calls then act on.
 * The balance, the bought flags and the chosen vehicle are kept in the preference store. Tests
 * therefore set the keys first, build the panel, browse and then press.
 */
#include "game/menus/vehicle_selection_controller.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.hpp"
#include "game/menu_kit/lock_controller.hpp"
#include "game/menu_kit/vehicle_specifications.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

class VehicleSelectionControllerTest : public testing::EngineFixture {
 protected:
  void build(const std::vector<int>& prices) {
    loadScene("Menu", [&](rw::Scene& s) {
      rw::GameObject& panel = s.create("Panel");
      auto& c = panel.addComponent<VehicleSelectionController>();
      for (std::size_t i = 0; i < prices.size(); ++i) {
        rw::GameObject& v = s.create("Vehicle" + std::to_string(i));
        auto& lock = v.addComponent<LockController>();
        lock.price = prices[i];
        // Prefix and id form the key of the bought flag, so vehicle 1 is recorded under
        // "Vehicle1".
        lock.prefix = "Vehicle";
        lock.id = static_cast<int>(i);
        // The values rise by vehicle, 0.1 for the first and 0.2 for the second, so the slider
        // tells which vehicle's figures are displayed.
        v.addComponent<VehicleSpecifications>().speedPower = 0.1F * static_cast<float>(i + 1);
        c.Vehicles.push_back(v.handle());
      }
      c.VehicleSelection = panel.handle();
      c.MainMenu = s.create("MainMenu").handle();
      c.SelectBtn = s.create("Buy").handle();
      c.PlayBtn = s.create("Play").handle();
      c.NextBtn = s.create("Next").handle();
      c.PrevBtn = s.create("Prev").handle();
      c.vehiclePriceText = s.create("Price").addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
      rw::GameObject& dialog = s.create("PurchaseDialog");
      rw::GameObject& frame = s.create("Frame", &dialog);
      s.create("Title", &frame);
      s.create("Message", &frame).addComponent<rw::ui::Text>();
      dialog.setActive(false);
      c.PurchaseDialog = dialog.handle();
      rw::GameObject& notCoins = s.create("NotCoins");
      notCoins.setActive(false);
      c.NotCoinsDialog = notCoins.handle();
      c.SpeedPower = s.create("Speed").addComponent<rw::ui::Slider>().handleAs<rw::ui::Slider>();
      panelController = c.handleAs<VehicleSelectionController>();
    });
    frames(1);
  }
  VehicleSelectionController& panel() { return *panelController; }
  // Gives the index of the active vehicle, or -1 if none is active. The loop goes on after a match
  // so that a second active vehicle fails the test.
  int shown() {
    int index = -1;
    for (std::size_t i = 0; i < panel().Vehicles.size(); ++i) {
      if (panel().Vehicles[i]->activeSelf()) {
        EXPECT_EQ(index, -1) << "more than one vehicle shown";
        index = static_cast<int>(i);
      }
    }
    return index;
  }
  std::string message() { return engine().findAny("Message")->getComponent<rw::ui::Text>()->text; }
  rw::Handle<VehicleSelectionController> panelController;
};

TEST_F(VehicleSelectionControllerTest, BrowsingStopsAtBothEndsAndHidesTheEndButtons) {
  prefs().setInt(keys::SelectedVehicleNum, 1);
  build({0, 0, 0});
  EXPECT_EQ(shown(), 1);
  panel().Nextclick();
  EXPECT_EQ(shown(), 2);
  EXPECT_FALSE(panel().NextBtn->activeSelf());
  // Index 2 is the last of three, so another press must neither leave the list nor wrap round to
  // 0.
  panel().Nextclick();
  EXPECT_EQ(shown(), 2);
  panel().PrevClick();
  EXPECT_EQ(shown(), 1);
  EXPECT_TRUE(panel().NextBtn->activeSelf());
  panel().PrevClick();
  EXPECT_EQ(shown(), 0);
  EXPECT_FALSE(panel().PrevBtn->activeSelf());
  EXPECT_FLOAT_EQ(panel().SpeedPower->value(), 0.1F);
}

TEST_F(VehicleSelectionControllerTest, TheLastStoredVehicleShowsWithTheEditorsButtons) {
  prefs().setInt(keys::SelectedVehicleNum, 2);
  build({0, 0, 0});
  EXPECT_EQ(shown(), 2);
  // Starting on the last vehicle leaves the Next button as the scene made it. In the test above,
  // it is browsing to index 2 that hides it.
  EXPECT_TRUE(panel().NextBtn->activeSelf());
}

TEST_F(VehicleSelectionControllerTest, AStoredVehicleThePanelDoesNotHaveShowsTheFirst) {
  // With two vehicles the valid indices are 0 and 1, so 9 falls back to vehicle 0 and a warning
  // names the stored value.
  prefs().setInt(keys::SelectedVehicleNum, 9);
  build({0, 0});
  EXPECT_EQ(shown(), 0);
  EXPECT_GT(log().count(rw::LogLevel::Warning, "SelectedVehicleNum 9"), 0U);
}

TEST_F(VehicleSelectionControllerTest, ExactlyThePriceBuysAndChoosesTheVehicle) {
  prefs().setInt(keys::TotalCoins, 500);
  build({0, 500});
  panel().Nextclick();
  // The balance covers the price, yet the vehicle is still for sale: this panel buys nothing on
  // its own, unlike the card screen.
  EXPECT_TRUE(panel().SelectBtn->activeSelf());
  EXPECT_FALSE(panel().PlayBtn->activeSelf());
  EXPECT_EQ(panel().vehiclePriceText->text, "BUY 500");
  frames(1);
  panel().PurchaseHandler();
  ASSERT_TRUE(panel().PurchaseDialog->activeSelf());
  // The comparison is exact, double spaces included, with the price inserted into the sentence.
  EXPECT_EQ(message(), "Are  you  sure  you  want  to  buy  this  for  500 gems ?");
  panel().YesClick();
  // Confirming does three things together: it takes 500 from 500, records the vehicle as bought
  // and stores it as the chosen one. No separate choice is needed afterwards.
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 0);
  EXPECT_EQ(prefs().getInt("Vehicle1"), 1);
  EXPECT_EQ(prefs().getInt(keys::SelectedVehicleNum), 1);
  EXPECT_TRUE(panel().PlayBtn->activeSelf());
  EXPECT_FALSE(panel().SelectBtn->activeSelf());
  EXPECT_EQ(panel().vehiclePriceText->text, "BUY 500") << "the price text keeps its last value";
}

TEST_F(VehicleSelectionControllerTest, OneCoinShortChangesNothing) {
  // The check is made when the purchase is requested, so 499 against 500 opens the other dialog
  // and the confirmation never appears.
  prefs().setInt(keys::TotalCoins, 499);
  build({0, 500});
  panel().Nextclick();
  frames(1);
  panel().PurchaseHandler();
  EXPECT_TRUE(panel().NotCoinsDialog->activeSelf());
  EXPECT_FALSE(panel().PurchaseDialog->activeSelf());
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 499);
  panel().OkClick();
  EXPECT_FALSE(panel().NotCoinsDialog->activeSelf());
}

TEST_F(VehicleSelectionControllerTest, TheSecondPlayButtonRefusesALockedVehicle) {
  build({0, 500});
  panel().Nextclick();
  panel().Play2Click();
  EXPECT_EQ(prefs().getInt(keys::SelectedVehicleNum), 0);
  // The panel stays open after a refusal and closes itself once play is accepted, which makes its
  // active state the sign of which path was taken.
  EXPECT_TRUE(panel().gameObject().activeSelf());
  panel().PrevClick();
  panel().Play2Click();
  // Vehicle 0 and an absent key both read as 0, so the test asks whether the key exists instead of
  // comparing its value.
  EXPECT_TRUE(prefs().hasKey(keys::SelectedVehicleNum));
  EXPECT_FALSE(panel().gameObject().activeSelf());
}

}  // namespace
}  // namespace ringway
