/*
 * Drives the company profile screen through a menu scene built in code and checks what reaches the
 * preference store, the labels and the panels. A test that needs stored values writes them first,
 * then calls build(), which wires a CompanyInfo to hidden panels, images, fields and vehicles and
 * lets one frame pass. The test then calls the screen's button handlers directly. Labels that
 * follow the store are read after another frame.
 */
#include "game/company/company_info.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.hpp"
#include "game/garage/vehicles_controller.hpp"
#include "game/menu_kit/vehicle_lock_controller.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

class CompanyInfoTest : public testing::EngineFixture {
 protected:
  // Returns a handle to a component on a new object of its own. The extra template keyword is
  // needed because the type of addComponent's result depends on T.
  template <class T>
  static rw::Handle<T> add(rw::Scene& s, const std::string& name) {
    return s.create(name).addComponent<T>().template handleAs<T>();
  }
  // Takes one price per vehicle to create. A vehicle's position in the list becomes its lock id,
  // so a stored lock for id 3 belongs to the fourth price.
  void build(const std::vector<int>& vehiclePrices = {}) {
    loadScene("Menu", [&](rw::Scene& s) {
      auto& c = s.create("Company").addComponent<CompanyInfo>();
      for (int i = 0; i < 6; ++i) {
        c.Logo_Sprites.push_back("logo_" + std::to_string(i));
        c.Avatar_Sprites.push_back("avatar_" + std::to_string(i));
      }
      auto panel = [&](const char* name) {
        rw::GameObject& o = s.create(name);
        // Panels start hidden, so a later shown() that returns true means the screen opened that
        // panel itself.
        o.setActive(false);
        return o.handle();
      };
      c.Profile = panel("Profile");
      c.EditScreen = panel("EditScreen");
      c.LogoSelection = panel("LogoSelection");
      c.AvatarSelection = panel("AvatarSelection");
      c.MainEditingInfo = panel("MainEditingInfo");
      c.Dialog = panel("Dialog");
      c.Logo = add<rw::ui::Image>(s, "LogoPreview");
      c.CompanyLogo = add<rw::ui::Image>(s, "CompanyLogo");
      c.LogoImageInMM = add<rw::ui::Image>(s, "LogoInMM");
      c.DriverAvatarInVS = add<rw::ui::Image>(s, "AvatarInVS");
      c.CompanyNameInLS = add<rw::ui::Text>(s, "CompanyInLS");
      c.CompanyName = add<rw::ui::Text>(s, "CompanyNameText");
      c.TotalVehicles = add<rw::ui::Text>(s, "TotalVehicles");
      c.TotalLevels = add<rw::ui::Text>(s, "TotalLevels");
      c.TotalIncome = add<rw::ui::Text>(s, "TotalIncome");
      c.companyName = add<rw::ui::InputField>(s, "CompanyField");
      c.DriverName = add<rw::ui::InputField>(s, "DriverField");
      c.companyName->textComponent = add<rw::ui::Text>(s, "CompanyFieldText");
      auto& garage = s.create("Garage").addComponent<VehiclesController>();
      for (std::size_t i = 0; i < vehiclePrices.size(); ++i) {
        rw::GameObject& v = s.create("Vehicle" + std::to_string(i));
        auto& lock = v.addComponent<VehicleLockController>();
        lock.price = vehiclePrices[i];
        lock.prefix = "Vehicle";
        lock.id = static_cast<int>(i);
        v.setActive(false);
        garage.Vehicles.push_back(v.handle());
      }
      c.vehiclesController = garage.handleAs<VehiclesController>();
      company = c.handleAs<CompanyInfo>();
    });
    frames(1);
  }
  // Reads the object's own active flag, not its parents'. The name must exist in a loaded scene,
  // because the result is dereferenced at once.
  bool shown(const char* name) { return engine().findAny(name)->activeSelf(); }
  // Submits both texts and calls the matching end-of-edit handlers, company first, so both names
  // have gone through the storing path when it returns.
  void typeNames(const std::string& companyText, const std::string& driverText) {
    company->companyName->submit(companyText);
    company->OnEndEditString_CompanyName();
    company->DriverName->submit(driverText);
    company->OnEndEditString_DriverName();
  }

  // Filled by build(), so a test must call that before it touches the screen.
  rw::Handle<CompanyInfo> company;
};

TEST_F(CompanyInfoTest, CloseRefusesWhileEitherNameIsMissingOrEmpty) {
  build();
  company->EditButtonPressed();
  company->Close();
  EXPECT_TRUE(shown("Dialog")) << "a new player has no names";
  EXPECT_TRUE(shown("EditScreen"));

  typeNames("Ringway Haulage", "");
  // The dialog is hidden by hand after a refusal, so the next check sees the effect of the next
  // Close() and not the one before.
  company->Dialog->setActive(false);
  company->Close();
  EXPECT_TRUE(shown("Dialog")) << "the driver name is empty";

  typeNames("Ringway Haulage", "Sam");
  company->Dialog->setActive(false);
  company->Close();
  EXPECT_FALSE(shown("Dialog"));
  EXPECT_FALSE(shown("EditScreen"));
  EXPECT_EQ(company->CompanyName->text, "Ringway Haulage");
}

TEST_F(CompanyInfoTest, TheEditorOpensWithTheStoredNamesAndClearingOneStoresTheEmptyString) {
  prefs().setString(keys::CompanyName, "Old Name");
  prefs().setString(keys::DriverName, "Sam");
  build();
  company->RememberCompanyInfo();
  company->EditButtonPressed();
  EXPECT_EQ(company->companyName->text(), "Old Name");
  EXPECT_EQ(company->DriverName->text(), "Sam");
  company->companyName->submit("New");
  company->companyName->submit("");
  company->OnEndEditString_CompanyName();
  // Clearing a name keeps its key with an empty value instead of removing it, and Close() refuses
  // that value as it refuses a name never entered.
  EXPECT_TRUE(prefs().hasKey(keys::CompanyName));
  EXPECT_EQ(prefs().getString(keys::CompanyName), "");
  EXPECT_TRUE(log().containsSinceMark("On end edit string company name"));
  company->Close();
  EXPECT_TRUE(shown("Dialog"));
}

TEST_F(CompanyInfoTest, DoneTakesNamesWhoseEditWasNeverEnded) {
  build();
  company->EditButtonPressed();
  // Typed, then Tab or Done at once: no end of edit reached the profile.
  company->companyName->setText("Ringway Haulage");
  company->DriverName->setText("Sam");
  // Nothing is stored yet, so Close() has to take the text from both fields before it checks the
  // names.
  company->Close();
  EXPECT_FALSE(shown("Dialog"));
  EXPECT_FALSE(shown("EditScreen"));
  EXPECT_EQ(prefs().getString(keys::CompanyName), "Ringway Haulage");
  EXPECT_EQ(prefs().getString(keys::DriverName), "Sam");
}

TEST_F(CompanyInfoTest, PickersMarkTheChoiceAndClosingOneWithoutAPickKeepsTheStoredPicture) {
  prefs().setInt(keys::SelectedLogo, 3);
  build();
  std::vector<rw::Handle<rw::ui::Image>> logos;
  for (int i = 0; i < 6; ++i) {
    // The choices are children of LogoSelection created in index order, and the test expects child
    // i to stand for logo i.
    rw::GameObject& choice =
        engine().scenes().active()->create("Logo" + std::to_string(i), company->LogoSelection.get());
    logos.push_back(choice.addComponent<rw::ui::Image>().handleAs<rw::ui::Image>());
  }
  // Gives the index of the single choice drawn in opaque white, or -1 when none or several are
  // white. If 1 and 3 were both white the result would be -1, so a match also proves the old mark
  // was removed.
  const auto marked = [&] {
    int count = 0;
    int at = -1;
    for (int i = 0; i < 6; ++i) {
      if (logos[static_cast<std::size_t>(i)]->color == glm::vec4(1.0F)) {
        ++count;
        at = i;
      }
    }
    return count == 1 ? at : -1;
  };
  // Opened straight from the main menu, before the profile was ever read.
  company->MM_LogoSelectionButtonPressed();
  EXPECT_EQ(marked(), 3);
  EXPECT_EQ(company->Logo->sprite, "logo_3");
  company->SelectLogo(1);
  EXPECT_EQ(marked(), 1);
  company->CancelPicker();
  EXPECT_FALSE(shown("LogoSelection"));
  EXPECT_TRUE(shown("MainEditingInfo"));
  EXPECT_EQ(company->Logo->sprite, "logo_3");
  EXPECT_EQ(marked(), 3);
  // The cancelled pick of 1 must be forgotten by now, or this call would store it over the 3.
  company->ChooseLogo();
  EXPECT_EQ(prefs().getInt(keys::SelectedLogo), 3) << "choosing with no pick keeps the stored logo";

  company->CancelEditing();
  EXPECT_FALSE(shown("EditScreen"));
  EXPECT_FALSE(shown("Profile")) << "it was not opened from the profile page";
}

TEST_F(CompanyInfoTest, NamesAreCutAtTheLimitAndLoseControlCharactersBeforeTheyAreStored) {
  build();
  const std::string longName(40, 'x');
  typeNames("Ring\tway\n" + longName, "Dr\x01iver");
  // Control characters go first and the cut to 32 comes after: 7 letters of "Ringway" plus 25 of
  // the 40 x make 32. Cutting first would spend two places on the tab and the newline and leave 23
  // x.
  EXPECT_EQ(prefs().getString(keys::CompanyName), "Ringway" + std::string(25, 'x'));
  EXPECT_EQ(prefs().getString(keys::DriverName), "Driver");
  frames(1);
  EXPECT_EQ(company->CompanyNameInLS->text, prefs().getString(keys::CompanyName));
}

TEST_F(CompanyInfoTest, APreviewedLogoIsNotStoredUntilChosen) {
  prefs().setInt(keys::SelectedLogo, 2);
  build();
  company->MM_LogoSelectionButtonPressed();
  EXPECT_TRUE(shown("EditScreen"));
  EXPECT_TRUE(shown("LogoSelection"));
  EXPECT_FALSE(shown("MainEditingInfo"));
  company->SelectLogo(4);
  EXPECT_EQ(company->Logo->sprite, "logo_4");
  // No names exist here, so this is the refused kind of Close(), and the previewed 4 must not
  // reach the store.
  company->Close();
  EXPECT_EQ(prefs().getInt(keys::SelectedLogo), 2);
  EXPECT_EQ(company->CompanyLogo->sprite, "logo_2");
  EXPECT_EQ(company->Logo->sprite, "logo_4") << "the preview keeps 4 until the profile is read again";
  company->RememberCompanyInfo();
  EXPECT_EQ(company->Logo->sprite, "logo_2");

  company->SelectLogo(5);
  company->ChooseLogo();
  EXPECT_EQ(prefs().getInt(keys::SelectedLogo), 5);
  EXPECT_TRUE(shown("MainEditingInfo"));
  frames(1);
  EXPECT_EQ(company->LogoImageInMM->sprite, "logo_5");
}

TEST_F(CompanyInfoTest, AStoredIndexOutsideTheSpritesShowsTheFirstAndIsLoggedOnce) {
  prefs().setInt(keys::SelectedAvatar, 17);
  build();
  frames(5);
  // Six sprites allow indices 0 to 5, so 17 falls back to the first. Six frames have run, one in
  // build() and five here, yet the warning may appear once.
  EXPECT_EQ(company->DriverAvatarInVS->sprite, "avatar_0");
  EXPECT_EQ(log().count(rw::LogLevel::Warning, "SelectedAvatar 17"), 1U);
}

TEST_F(CompanyInfoTest, StatisticsCountOpenVehiclesIncludingFreeOnes) {
  prefs().setInt(keys::TotalCoins, 1234);
  prefs().setInt(keys::TotalLevels, 50);
  prefs().setInt(keys::vehicleLock(0, "Vehicle", 3), 1);
  // Three vehicles count as open: id 0 with price 0, id 4 with price -1, and id 3, which costs 500
  // but has its lock entry set to 1 above.
  build({0, 500, 500, 500, -1, 500, 500, 500, 500, 500});
  company->CompanyStats();
  EXPECT_EQ(company->TotalVehicles->text, "3");
  EXPECT_EQ(company->TotalLevels->text, "50");
  EXPECT_EQ(company->TotalIncome->text, "1234");
}

}  // namespace
}  // namespace ringway
