/*
 * Checks the four shops run by VehiclePatternController: skins, lights, seat coverings and plate
 * styles. In each, a pick previews an item on the vehicle on show, buying takes the coins and
 * unlocks it for that vehicle, selecting stores the choice and closes the menu, and going back
 * restores what was stored. A table with one row per shop runs the shared rules against all four.
 * The remaining tests cover previews, storage keys, the fallback item and the plate text.
 */
#include "game/garage/vehicle_pattern_controller.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "game/garage/vehicle_skins.hpp"
#include "tests/game/garage/garage_fixture.hpp"

namespace ringway {
namespace {

/// The skin and light menus follow the same rules; each row drives one of them.
struct ShopCase {
  // Also ends the name of the generated test, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  const char* button;  ///< the item button's name prefix in the fixture
  // The actions take the controller as an argument because the rows are made once, while each test
  // builds its own garage.
  std::function<void(VehiclePatternController&, int)> pick;
  std::function<void(VehiclePatternController&)> buy;
  std::function<void(VehiclePatternController&)> select;
  // A function, because the key depends on the vehicle: the tests compare key(1) with key(0) to
  // see that only one was written.
  std::function<std::string(int)> key;  ///< where the choice of vehicle n is stored
  const char* menu;
};

// GoogleTest finds this through the namespace of ShopCase and prints the shop's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const ShopCase& c, std::ostream* os) {
  *os << c.name;
}

class VehiclePatternControllerTest : public testing::GarageFixture {};
// The fixture itself takes no parameter, so the interface adds the table row to it.
class PatternShopTest : public testing::GarageFixture, public ::testing::WithParamInterface<ShopCase> {};

const std::vector<ShopCase>& shopCases() {
  // Built on first use, so the table is ready whenever the test registration asks for it. The
  // lights row stores under keys::seat, while the seats row uses keys::seatTexture; swapping them
  // would mix up the two shops.
  static const std::vector<ShopCase> cases{
      {"skins", "Skin", [](VehiclePatternController& p, int i) { p.SetSkinDesign(i); },
       [](VehiclePatternController& p) { p.Buy(); }, [](VehiclePatternController& p) { p.SelectPattern(); },
       keys::pattern, "SkinMenu"},
      {"lights", "Lights", [](VehiclePatternController& p, int i) { p.SetPoliceLights(i); },
       [](VehiclePatternController& p) { p.BuyLights(); },
       [](VehiclePatternController& p) { p.SelectLights(); }, keys::seat, "LightsMenu"},
      {"seats", "Seat", [](VehiclePatternController& p, int i) { p.SelectSeatTexture(i); },
       [](VehiclePatternController& p) { p.Buy_Seat(); }, [](VehiclePatternController& p) { p.SelectSeat(); },
       keys::seatTexture, "SeatMenu"},
      {"plate_styles", "PlateStyle", [](VehiclePatternController& p, int i) { p.NumberPlateSettings(i); },
       [](VehiclePatternController& p) { p.BuyPlateStyle(); },
       [](VehiclePatternController& p) { p.SelectPlateStyle(); }, keys::plateStyle, "PlateMenu"},
  };
  return cases;
}

TEST_P(PatternShopTest, ALockedItemIsNeverStoredAndABoughtOneIsStoredForItsVehicleOnly) {
  const ShopCase& c = GetParam();
  {
    prefs().setInt(keys::SelectedVehicle, 1);
    // Enough for one item at 200, which leaves the 50 checked below.
    prefs().setInt(keys::TotalCoins, 250);
    build({0, 0});
    VehiclePatternController& p = patterns();
    object(c.menu).setActive(true);
    const std::string item = std::string(c.button) + "2";

    c.pick(p, 2);
    EXPECT_TRUE(object(item + "Hover").activeSelf());
    EXPECT_TRUE(object(item + "Buy").activeSelf());
    // Selecting before buying must change nothing: no choice is stored and the menu stays open.
    c.select(p);
    EXPECT_FALSE(prefs().hasKey(c.key(1))) << "a locked item cannot be selected";
    EXPECT_TRUE(object(c.menu).activeSelf());

    c.buy(p);
    EXPECT_EQ(prefs().getInt(keys::TotalCoins), 50);
    // The purchase is stored by vehicle, button prefix and item number, so the same item stays
    // locked on another vehicle.
    EXPECT_EQ(prefs().getInt(keys::vehicleLock(1, c.button, 2)), 1);
    c.select(p);
    EXPECT_EQ(prefs().getInt(c.key(1)), 2);
    EXPECT_FALSE(prefs().hasKey(c.key(0))) << "another vehicle's choice is untouched";
    EXPECT_FALSE(object(c.menu).activeSelf()) << "select closes the menu";

    // Bought for vehicle 1 only: on vehicle 0 the item is locked again.
    prefs().setInt(keys::SelectedVehicle, 0);
    // Only the stored vehicle number changed and the garage was not rebuilt, so the controller has
    // to look the number up at the time of the pick.
    c.pick(p, 2);
    c.select(p);
    EXPECT_FALSE(prefs().hasKey(c.key(0)));
  }
}

TEST_P(PatternShopTest, BuyingWithoutEnoughCoinsChargesNothingAndSaysSo) {
  const ShopCase& c = GetParam();
  {
    // One coin short of the price of 200, the closest a refused purchase can come.
    prefs().setInt(keys::TotalCoins, 199);
    build({0});
    c.pick(patterns(), 1);
    c.buy(patterns());
    EXPECT_EQ(prefs().getInt(keys::TotalCoins), 199);
    EXPECT_FALSE(prefs().hasKey(keys::vehicleLock(0, c.button, 1)));
    EXPECT_TRUE(object("NotEnoughCoins").activeSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(GarageShops, PatternShopTest, ::testing::ValuesIn(shopCases()),
                         [](const ::testing::TestParamInfo<ShopCase>& info) {
                           // Ends each test's name with its shop, such as "skins", instead of the
                           // row number.
                           return std::string(info.param.name);
                         });

TEST_F(VehiclePatternControllerTest, EachGarageVehicleWearsItsStoredChoiceAndAPickIsPreviewedOnTheShownOne) {
  prefs().setInt(keys::pattern(1), 3);
  prefs().setInt(keys::seat(1), 2);
  build({0, 0});
  // Reads the object's own active flag, which holds the choice even while the vehicle around it is
  // hidden.
  const auto shows = [&](const std::string& name) { return object(name).activeSelf(); };
  // Nothing is stored for vehicle 0, so it wears item 0.
  EXPECT_TRUE(shows("V0Pattern0"));
  EXPECT_TRUE(shows("V1Pattern3"));
  EXPECT_FALSE(shows("V1Pattern0"));
  EXPECT_TRUE(shows("V1Lights2"));
  patterns().SetSkinDesign(2);
  EXPECT_TRUE(shows("V0Pattern2")) << "the preview is on the vehicle on show";
  EXPECT_FALSE(shows("V0Pattern0"));
  EXPECT_TRUE(shows("V1Pattern3")) << "other vehicles keep theirs";
  // Going back returns to the stored choice, here none and so item 0, and drops the pick.
  patterns().BackFromSkinDesigns();
  EXPECT_TRUE(shows("V0Pattern0"));
  EXPECT_FALSE(shows("V0Pattern2"));
}

TEST_F(VehiclePatternControllerTest,
       SeatAndPlateStylePicksArePreviewedOnTheShownVehicleAndBackRestoresTheStoredOnes) {
  prefs().setInt(keys::seatTexture(1), 1);
  prefs().setInt(keys::plateStyle(1), 2);
  build({0, 0});
  // Reads the colour from the vehicle's own seat material, so it shows what that vehicle wears and
  // not what the menu has picked.
  const auto seatColour = [&](int vehicle) { return glm::vec3(trim(vehicle).SeatMaterial->color()); };
  EXPECT_EQ(seatColour(0), seatTextures()[0].rgb);
  EXPECT_EQ(seatColour(1), seatTextures()[1].rgb) << "each garage vehicle wears its own covering";
  EXPECT_EQ(trim(1).Plate->Style, 2);

  VehiclePatternController& p = patterns();
  p.SelectSeatTexture(2);
  EXPECT_EQ(seatColour(0), seatTextures()[2].rgb) << "the pick shows on the vehicle on show";
  EXPECT_EQ(seatColour(1), seatTextures()[1].rgb);
  p.BackFromSeatTextures();
  EXPECT_EQ(seatColour(0), seatTextures()[0].rgb);

  p.NumberPlateSettings(1);
  EXPECT_EQ(trim(0).Plate->Style, 1);
  p.BackFromPlate();
  EXPECT_EQ(trim(0).Plate->Style, 0);
  // Previewing and going back must write nothing. The presence of the key is checked because a
  // stored 0 would also mean style 0.
  EXPECT_FALSE(prefs().hasKey(keys::plateStyle(0)));
  EXPECT_FALSE(prefs().hasKey(keys::seatTexture(0)));
}

TEST_F(VehiclePatternControllerTest, TheSeatKeyOfThePoliceLightsIsNeverWrittenByTheSeatMenu) {
  // "Seat" + n is what the driving level reads for the police lights.
  prefs().setInt(keys::TotalCoins, 1000);
  build({0});
  VehiclePatternController& p = patterns();
  p.SelectSeatTexture(1);
  // Covering 1 costs 200, so without the purchase the selection would be refused and the test
  // would prove nothing about the keys.
  p.Buy_Seat();
  p.SelectSeat();
  EXPECT_EQ(prefs().getInt(keys::seatTexture(0)), 1);
  EXPECT_FALSE(prefs().hasKey(keys::seat(0)));
}

TEST_F(VehiclePatternControllerTest, TheFreeItemIsStoredAndAnOutOfRangePickFallsBackToIt) {
  build({0});
  VehiclePatternController& p = patterns();
  // There are four skins, 0 to 3, so 9 is out of range and becomes the free item 0, which can be
  // stored without buying.
  p.SetSkinDesign(9);
  EXPECT_EQ(p.SelectedSkin, 0);
  p.SelectPattern();
  EXPECT_EQ(prefs().getInt(keys::pattern(0)), 0);
  EXPECT_TRUE(prefs().hasKey(keys::pattern(0)));
}

TEST_F(VehiclePatternControllerTest, ThePlateTextIsStoredWhenEditingEndsAndShownWhenTheMenuOpens) {
  // Unlike the plate style, the text has a single key without a vehicle number.
  prefs().setString(keys::NumberPlate, "OLD 1");
  build({0});
  VehiclePatternController& p = patterns();
  p.VehiclesNoPlateSettings();
  EXPECT_EQ(p.PlateField->text(), "OLD 1");
  // The field drops the line break, so this becomes "RW2026".
  p.PlateField->submit("RW\n2026");
  p.OnEndEdit_NoPlate();
  EXPECT_EQ(prefs().getString(keys::NumberPlate), "RW2026") << "the field's cleaned text, not the raw input";
  EXPECT_EQ(object("V0Plate").getComponent<rw::ui::Text>()->text, "RW2026") << "the garage plate shows it";
  p.PreviewPlateText("XY 9");
  EXPECT_EQ(object("V0Plate").getComponent<rw::ui::Text>()->text, "XY 9") << "shown while typed";
  EXPECT_EQ(prefs().getString(keys::NumberPlate), "RW2026") << "not stored before editing ends";
  // Going back puts the stored text on the plate again, in place of the "XY 9" that was only
  // typed.
  p.BackFromPlate();
  EXPECT_EQ(object("V0Plate").getComponent<rw::ui::Text>()->text, "RW2026");
}

}  // namespace
}  // namespace ringway
