/*
 * Plays through the built main menu by pressing buttons and typing into fields, then checks
 * panels, preferences, materials and the platform. `SetUp` stores the preferences of a returning
 * player, and a test that needs another vehicle or balance writes it before `open`, so that the
 * scene starts from it. Results are read where the rest of the game would find them: in the stored
 * keys, in the shared body material and in the name of the next scene.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/render_world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/toggle.hpp"
#include "game/company/company_info.hpp"
#include "game/garage/vehicle_body_material.hpp"
#include "game/garage/vehicles_color_controller.hpp"
#include "game/garage/vehicles_controller.hpp"
#include "game/garage/wheel_selection_manager.hpp"
#include "game/menus/vehicle_selection_controller.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "game/vehicles/vehicle_catalog.hpp"
#include "tests/content/menu_scenes/menu_scene_fixture.hpp"
#include "vehicle/control_settings.hpp"

namespace ringway {
namespace {

class MainMenuSceneTest : public testing::MenuSceneFixture {
 protected:
  // The base set-up runs first because the lines after it use its engine, clock and preferences.
  void SetUp() override {
    MenuSceneFixture::SetUp();
    // A returning player: the daily reward and the welcome are out of the way.
    prefs().setString(keys::LastSavedTime, rw::DateClock::format(engine().clock().now()));
    // Here 1 means that the first start is over; with 0 the welcome dialog would open.
    prefs().setInt(keys::IsFirstTime, 1);
  }
  // Submits the text as a finished entry, then runs one frame so the screen can act on it. The
  // field must exist in the open scene, as the component is used without a null check.
  void typeInto(const std::string& field, const std::string& text) {
    component<rw::ui::InputField>(field)->submit(text);
    frames(1);
  }
};

TEST_F(MainMenuSceneTest, EveryStepBuildsAndEveryButtonIsBound) {
  open("MainMenu");
  for (const auto& line : log().lines()) {
    EXPECT_NE(line.level, rw::LogLevel::Error) << line.text;
  }
  EXPECT_TRUE(active("MainMenuPanel"));
  EXPECT_TRUE(active("GarageVehicle0"));
  EXPECT_EQ(component<VehiclesController>("Garage")->Vehicles.size(), 5U)
      << "every vehicle of the vehicles file";
  EXPECT_EQ(component<VehicleSelectionController>("VehicleSelectionPanel")->Vehicles.size(), 5U);
  EXPECT_EQ(component<VehiclesColorController>("Garage")->colorButtons.size(), 14U);
  EXPECT_EQ(component<VehiclesColorController>("Garage")->colorButtonsMat.size(), 14U);
  EXPECT_EQ(component<WheelSelectionManager>("Garage")->WheelButtons.size(), 5U);
  const auto* company = component<CompanyInfo>("CompanyController");
  ASSERT_NE(company, nullptr);
  EXPECT_EQ(company->Logo_Sprites.size(), 6U);
  EXPECT_EQ(company->Avatar_Sprites.size(), 6U);
  for (const auto& sprite : company->Logo_Sprites) {
    // Sprite names carry neither the assets folder nor an extension, so `profile/logo_3` is looked
    // for as `assets/profile/logo_3.png` under the source folder.
    EXPECT_TRUE(std::filesystem::exists(std::string(RINGWAY_SOURCE_DIR) + "/assets/" + sprite + ".png"))
        << sprite;
  }
  for (const auto& sprite : company->Avatar_Sprites) {
    EXPECT_TRUE(std::filesystem::exists(std::string(RINGWAY_SOURCE_DIR) + "/assets/" + sprite + ".png"))
        << sprite;
  }
  // Covers the objects the scene holds now. Dialogs that are created only when opened, such as the
  // exit dialog, are not among them.
  for (const auto& o : engine().scenes().active()->objects()) {
    if (const auto* b = o->getComponent<rw::ui::Button>()) {
      EXPECT_FALSE(b->onClick.empty()) << o->name() << " does nothing";
    }
  }
}

TEST_F(MainMenuSceneTest, TheRateUsPanelAppearsOnTheSecondStartOfTheRun) {
  open("MainMenu");
  EXPECT_FALSE(active("RateUsDialogue"));
  // Leaving for another scene and coming back makes the menu start a second time within one engine
  // run.
  ZOLTApplication::LoadLevel(engine(), "LevelSelection");
  ASSERT_TRUE(reach("LevelSelection"));
  ZOLTApplication::LoadLevel(engine(), "MainMenu");
  ASSERT_TRUE(reach("MainMenu"));
  EXPECT_TRUE(active("RateUsDialogue"));
  click("RateUsLater");
  EXPECT_FALSE(active("RateUsDialogue"));
}

TEST_F(MainMenuSceneTest, TheBackKeyOpensAndClosesTheExitDialogWithItsTimeScales) {
  open("MainMenu");
  engine().input().tapKey(rw::Key::Escape);
  frames(2);
  ASSERT_TRUE(active("ExitDialogue"));
  EXPECT_FLOAT_EQ(engine().timeScale(), 0.01F);
  engine().input().tapKey(rw::Key::Escape);
  frames(2);
  // Null, not merely inactive: the exit dialog exists only while it is open.
  EXPECT_EQ(engine().findAny("ExitDialogue"), nullptr);
  EXPECT_EQ(engine().timeScale(), 1.0F);

  // The second round closes the dialog by its No button. Each way of closing has to undo the 0.01,
  // or the menu would go on at a hundredth of its speed.
  click("ExitButton");
  frames(1);
  ASSERT_TRUE(active("ExitNo"));
  click("ExitNo");
  frames(1);
  EXPECT_EQ(engine().findAny("ExitDialogue"), nullptr);
  EXPECT_EQ(engine().timeScale(), 1.0F);
  click("ExitButton");
  frames(1);
  click("ExitYes");
  EXPECT_TRUE(platform().quitRequested());
}

TEST_F(MainMenuSceneTest, TheSettingsDialogDrivesQualityControlsAndSound) {
  open("MainMenu");
  click("SettingsButton");
  ASSERT_TRUE(active("SettingsDialog"));
  // The level must be both stored and passed on to the platform, so the two are checked apart.
  EXPECT_EQ(prefs().getInt(keys::QualityLevel), 1) << "first start";
  EXPECT_EQ(platform().qualityLevel(), 1);
  click("ControlTilt");
  EXPECT_EQ(prefs().getInt(keys::Controls), 2);
  // Builds the vehicle side's own reader on the same preferences, which proves that the stored 2
  // is what it takes for tilt steering.
  EXPECT_TRUE(rw::vehicle::ControlSettings(prefs(), log()).useAccelerometer());
  EXPECT_TRUE(object("ControlTilt")->findChild("Highlight")->activeSelf());
  component<rw::ui::Toggle>("SoundToggle")->click();
  frames(1);
  // The key is inverted: 1 means that sound is off.
  EXPECT_EQ(prefs().getInt(keys::SoundOFF), 1);
  EXPECT_FALSE(active("SoundOnText"));
  click("ProfileTab");
  EXPECT_TRUE(active("AllProfile"));
  EXPECT_FALSE(active("AllSettings"));
  click("SettingsCloseButton");
  EXPECT_FALSE(active("SettingsDialog"));
}

TEST_F(MainMenuSceneTest, TheCompanyProfileIsEditedThroughItsPages) {
  open("MainMenu");
  click("CompanyButton");
  ASSERT_TRUE(active("ProfilePage"));
  click("ProfileEditButton");
  ASSERT_TRUE(active("EditScreen"));
  // Without names the edit is refused and the screen stays open, so the test can go on typing into
  // it.
  click("EditDoneButton");
  EXPECT_TRUE(active("NameMissingDialog")) << "no names yet";
  click("NameMissingOk");
  // The name has 47 characters and is cut to 32, so it ends after the "In" of "International",
  // both in the preference and on the menu.
  typeInto("CompanyNameField", "Ringway Haulage and Logistics International Ltd");
  typeInto("DriverNameField", "Sam");
  click("ChangeLogoButton");
  click("Logo3");
  click("ChooseLogoButton");
  click("EditDoneButton");
  EXPECT_FALSE(active("EditScreen"));
  EXPECT_EQ(prefs().getString(keys::CompanyName), "Ringway Haulage and Logistics In");
  EXPECT_EQ(prefs().getInt(keys::SelectedLogo), 3);
  EXPECT_EQ(text("CompanyNameInMM"), "Ringway Haulage and Logistics In");
  // The logo's number is also the end of its sprite name: choice 3 gives `profile/logo_3`.
  EXPECT_EQ(component<rw::ui::Image>("LogoInMM")->sprite, "profile/logo_3");
}

TEST_F(MainMenuSceneTest, TheWheelShopFitsSixTyresOnTheSixWheeler) {
  // Both values go in before `open`, so the garage comes up on vehicle 3 instead of vehicle 0.
  prefs().setInt(keys::SelectedVehicle, 3);
  prefs().setInt(keys::vehicleLock(3, "Vehicle", 3), 1);
  open("MainMenu");
  click("GarageButton");
  click("GarageCustomizeButton");
  click("OpenWheelsButton");
  ASSERT_TRUE(active("WheelShopMenu"));
  click("Wheels Sport");
  // The count follows the vehicle: a set of four would leave two of its wheels as they were. The
  // tyres are fitted for viewing while the buy button still shows.
  EXPECT_EQ(component<WheelSelectionManager>("Garage")->InstantiatedWheels.size(), 6U);
  EXPECT_TRUE(active("WheelBuyButton"));
  EXPECT_EQ(text("WheelPriceText"), "700") << "the Hauler's wheel price";
  click("WheelBackButton");
  EXPECT_FALSE(active("WheelShopMenu"));
  EXPECT_TRUE(active("CarMenu"));
}

TEST_F(MainMenuSceneTest, GaragePaintIsTheBodyMaterialThePlayedVehicleUses) {
  prefs().setInt(keys::TotalCoins, 1000);
  open("MainMenu");
  click("CustomizeButton");
  ASSERT_TRUE(active("CarMenu"));
  click("OpenMattePaintButton");
  click("Matte Teal");
  // Buying and selecting are separate presses. The purchase takes 200 of the 1000 coins; the
  // paint's number, 5, ends up under the colour key of vehicle 0.
  click("MatteBuyButton");
  click("MatteSelectButton");
  EXPECT_EQ(prefs().getInt(keys::color(0)), 5);
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 800) << "the Rover's paint price";
  const rw::render::MaterialRef body =
      rw::render::renderWorld(engine())->materials().find(bodyMaterialName(0));
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->getFloat(GlossProperty), MatteFinish);
  // Compares the material itself, not its settings: a second material with equal paint would fail,
  // because later changes to one would not reach the other.
  EXPECT_EQ(vehicleBodyMaterial(engine(), 0, {}), body) << "the driving level obtains the same material";
}

TEST_F(MainMenuSceneTest, TheVehiclePanelLeadsToTheLevelSelection) {
  open("MainMenu");
  click("PlayButton");
  frames(1);
  ASSERT_TRUE(active("VehicleSelectionPanel"));
  EXPECT_TRUE(active("SelectionVehicle0"));
  click("VSNextButton");
  EXPECT_TRUE(active("VSBuyButton"));
  EXPECT_EQ(text("/Canvas/VehicleSelectionPanel/VSBuyButton/Caption"), "BUY 2000");
  click("VSBuyButton");
  EXPECT_TRUE(active("VSNotCoinsDialog"));
  click("VSNotCoinsOk");
  // Goes back to vehicle 0 before Play, since vehicle 1 at 2000 coins could not be bought. That is
  // why the stored number is 0.
  click("VSPrevButton");
  click("VSPlayButton");
  EXPECT_EQ(prefs().getInt(keys::SelectedVehicleNum), 0);
  EXPECT_EQ(prefs().getString(keys::ZOLTSceneToLoadName), scenes::LevelSelection);
}

}  // namespace
}  // namespace ringway
