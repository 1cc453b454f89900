/*
 * Exercises the paint shop of the garage against the prefs that hold its state. A test writes the
 * prefs, build() makes a garage with one vehicle for each listed price, and the shop's calls are
 * then checked on the body materials, the button rows and the prefs. Whatever the start should see
 * must be stored before build(). Picking a colour only previews it; buying stores ownership, and
 * selecting stores the colour on the vehicle.
 */
#include "game/garage/vehicles_color_controller.hpp"

#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/garage/color_pick.hpp"
#include "game/garage/per_vehicle_prices.hpp"
#include "game/garage/vehicle_body_material.hpp"
#include "game/garage/vehicle_pattern_controller.hpp"
#include "tests/game/garage/garage_fixture.hpp"

namespace ringway {
namespace {

class VehiclesColorControllerTest : public testing::GarageFixture {
 protected:
  // Expected values come from the shop's own palette, so a change of shade doesn't break the
  // tests. Nothing checks the range here, so i must be a valid palette index.
  glm::vec4 colour(int i) { return paint().VehicleColors[static_cast<std::size_t>(i)]; }
};

TEST_F(VehiclesColorControllerTest, TheStoredColourIsOnTheVehicleInGlossAtStart) {
  prefs().setInt(keys::SelectedVehicle, 1);
  prefs().setInt(keys::color(1), 4);
  build({0, 0});
  EXPECT_EQ(body(1).color(), colour(4));
  EXPECT_FLOAT_EQ(body(1).getFloat(GlossProperty), GlossFinish);
  EXPECT_EQ(body(0).color(), glm::vec4(1.0F)) << "other vehicles are not touched";
}

TEST_F(VehiclesColorControllerTest, ALockedColourIsPreviewedWithItsBuyButtonAndBackRestoresTheStoredOne) {
  // Colour 1 is the stored one and colour 3 is only previewed, so the final check can tell a
  // restored colour from the first palette entry.
  prefs().setInt(keys::color(0), 1);
  build({0});
  paint().SetColor(3);
  EXPECT_EQ(body(0).color(), colour(3));
  EXPECT_TRUE(object("Gloss3Hover").activeSelf());
  EXPECT_FALSE(object("Gloss1Hover").activeSelf());
  EXPECT_TRUE(object("Gloss3Buy").activeSelf());
  EXPECT_FALSE(object("Gloss3Select").activeSelf());
  paint().Back();
  EXPECT_EQ(body(0).color(), colour(1));
  // The preview must not leak into the prefs, or the next start would paint a colour that was
  // never bought.
  EXPECT_EQ(prefs().getInt(keys::color(0)), 1);
}

// Customise opened while the carousel shows an unbought vehicle: the paint is charged and stored
// for the driven vehicle, so the preview must be on that one too and the other's material, shared
// for the whole run, must keep its colour.
TEST_F(VehiclesColorControllerTest, CustomisingFromAnUnboughtVehiclePaintsTheDrivenOne) {
  prefs().setInt(keys::color(0), 1);
  // Price 0 makes vehicle 0 owned from the start, while 5000 keeps vehicle 1 locked.
  build({0, 5000});
  garage().NextVehicle();
  ASSERT_EQ(garage().SelectedVehicle, 1);
  // Read before the customise call, so that a repaint at any later step shows up as a difference.
  const glm::vec4 unbought = body(1).color();
  garage().CustomizeButtonPressed();
  // Customising brings the carousel back from vehicle 1 to vehicle 0, the one the prefs still
  // name.
  EXPECT_EQ(garage().SelectedVehicle, 0);
  EXPECT_TRUE(garage().Vehicles[0]->activeSelf());
  EXPECT_FALSE(garage().Vehicles[1]->activeSelf());
  paint().SetColor(3);
  EXPECT_EQ(body(0).color(), colour(3));
  EXPECT_EQ(body(1).color(), unbought);
  paint().Back();
  EXPECT_EQ(body(0).color(), colour(1));
}

TEST_F(VehiclesColorControllerTest, MatteIsStoredAsTheColourAndShownInGlossNextTime) {
  prefs().setInt(keys::TotalCoins, 100);
  build({0});
  paint().SetMatColor(4);
  EXPECT_FLOAT_EQ(body(0).getFloat(GlossProperty), MatteFinish);
  paint().BuyMat();
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 0) << "exactly the price";
  // The key joins vehicle, finish and colour index: vehicle 0, matte, colour 4. Gloss uses "Paint"
  // in the same place, so the two finishes are owned separately.
  EXPECT_EQ(prefs().getInt("0Matte4"), 1);
  EXPECT_TRUE(object("Matte4Select").activeSelf());
  paint().Select();
  // Only the colour index is stored for the vehicle, not the finish. That is why the rebuilt scene
  // below shows colour 4 in gloss.
  EXPECT_EQ(prefs().getInt(keys::color(0)), 4);
  EXPECT_TRUE(object("CarMenu").activeSelf());

  build({0});  // the scene is entered again
  EXPECT_EQ(body(0).color(), colour(4));
  EXPECT_FLOAT_EQ(body(0).getFloat(GlossProperty), GlossFinish);
  EXPECT_EQ(prefs().getInt("0Paint4"), 0) << "the gloss colour was not bought with the matte one";
}

TEST_F(VehiclesColorControllerTest, OneCoinShortShowsTheGaragesDialog) {
  prefs().setInt(keys::TotalCoins, 99);
  build({0});
  paint().SetColor(2);
  paint().Buy();
  EXPECT_TRUE(object("NotEnoughCoins").activeSelf());
  // A refused purchase must leave the ownership key unset as well as show the dialog.
  EXPECT_EQ(prefs().getInt("0Paint2"), 0);
}

TEST_F(VehiclesColorControllerTest, ColoursAreBoughtForOneVehicleAtATime) {
  prefs().setInt(keys::TotalCoins, 500);
  prefs().setInt(keys::SelectedVehicle, 2);
  build({0, 0, 0, 0});
  paint().SetColor(5);
  paint().Buy();
  EXPECT_EQ(prefs().getInt("2Paint5"), 1);
  // Changed after build() on purpose: the shop has to look up the driven vehicle again on the next
  // pick. Colour 5 is then judged for vehicle 3, and the purchase under "2Paint5" doesn't count.
  prefs().setInt(keys::SelectedVehicle, 3);
  paint().SetColor(5);
  EXPECT_TRUE(lockOn("Gloss5").islocked);
  EXPECT_TRUE(object("Gloss5Buy").activeSelf());
}

TEST_F(VehiclesColorControllerTest, AStoredColourOutsideThePalettePaintsTheFirst) {
  // The warning must name the rejected index, 40, while SelectedColor falls back to 0 so that
  // later code indexes the palette within range.
  prefs().setInt(keys::color(0), 40);
  build({0});
  EXPECT_EQ(body(0).color(), colour(0));
  EXPECT_EQ(paint().SelectedColor, 0);
  EXPECT_GT(log().count(rw::LogLevel::Warning, "Colour 40"), 0U);
}

TEST_F(VehiclesColorControllerTest, ShopPricesFollowTheGarageVehicleAndTheFirstItemIsFree) {
  prefs().setInt(keys::SelectedVehicle, 1);
  build({0, 0});
  rw::Handle<PerVehiclePrices> prices;
  {
    rw::GameObject& menu = object("GlossMenu");
    auto& p = menu.addComponent<PerVehiclePrices>();
    // Indexed by vehicle: vehicle 1 pays 350 and vehicle 0 pays 200 for the same colour.
    p.PricePerVehicle = {200, 350};
    for (const auto& button : paint().colorButtons) {
      // The locks are listed in button order, which makes the first one the free item whatever the
      // vehicle's price is.
      p.Locks.push_back(button->getComponent<VehicleLockController>()->handleAs<VehicleLockController>());
    }
    prices = p.handleAs<PerVehiclePrices>();
  }
  garage().OpenMenu(2);
  EXPECT_EQ(lockOn("Gloss0").price, 0);
  EXPECT_FALSE(lockOn("Gloss0").islocked);
  EXPECT_EQ(lockOn("Gloss3").price, 350);
  garage().CloseMenu(2);
  // The prices are worked out when the menu opens, so the change of vehicle shows only after
  // closing and opening it again: 350 becomes 200.
  prefs().setInt(keys::SelectedVehicle, 0);
  garage().OpenMenu(2);
  EXPECT_EQ(lockOn("Gloss3").price, 200);
}

TEST_F(VehiclesColorControllerTest, TheSwatchPickerCopiesColourAndName) {
  rw::Handle<ColorPick> pick;
  loadScene("Swatches", [&](rw::Scene& s) {
    rw::GameObject& root = s.create("Swatches");
    auto& p = root.addComponent<ColorPick>();
    for (const char* name : {"Red", "Teal"}) {
      rw::GameObject& swatch = s.create(name, &root);
      // The first letter is enough to tell the two swatches apart: "Red" gets red and "Teal" gets
      // the other colour.
      swatch.addComponent<rw::ui::Image>().color =
          name[0] == 'R' ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 0.5F, 0.5F, 1);
      swatch.addComponent<rw::ui::Button>();
    }
    p.Wall = s.create("Wall").addComponent<rw::ui::Image>().handleAs<rw::ui::Image>();
    p.Name = s.create("Name").addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
    pick = p.handleAs<ColorPick>();
  });
  frames(1);
  // Two swatches are numbered 0 and 1, so this line in the log shows that the second was reached.
  EXPECT_TRUE(log().containsSinceMark("Index i 1"));
  engine().findAny("Teal")->getComponent<rw::ui::Button>()->click();
  EXPECT_EQ(pick->Wall->color, glm::vec4(0, 0.5F, 0.5F, 1));
  EXPECT_EQ(pick->Name->text, "Teal");
  EXPECT_TRUE(log().containsSinceMark("Color Selected Index 1"));
}

}  // namespace
}  // namespace ringway
