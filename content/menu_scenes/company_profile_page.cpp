/*
 * Builds the company profile's screens under one root: a page that shows the company, a form to
 * edit it, and a picker each for the logo and the avatar. Whatever has to change later is stored
 * as a handle in the one CompanyInfo, and most buttons call operations on that same object by
 * name. The form's text fields report to it as well, when an edit ends.
 */
#include <string>

#include "content/menu_scenes/main_menu_build.hpp"
#include "content/menu_scenes/menu_icons.hpp"
#include "content/menu_scenes/menu_layout.hpp"
#include "content/menu_scenes/menu_style.hpp"

namespace ringway::content::menu {
namespace {

// Fills both the header and the details box with a logo, an avatar and the two names, so the
// company holds two separate sets of handles. Those with Pro at the end of the field name belong
// to the header, the others to the details and the statistics. Writing one set leaves the other as
// it was.
void profilePage(rw::GameObject& root, CompanyInfo& company) {
  rw::GameObject& page = screenPanel(root, "ProfilePage", false);
  company.Profile = page.handle();
  titleAt(page, "ProfileTitle", "Company Profile", Top, {0.0F, -40.0F});

  // The header, refreshed every frame: the company and its driver, and at its right the game's
  // levels and the coins in the bank.
  rw::GameObject& header = solidBox(page, "ProfileHeader", Top, {0.0F, -135.0F}, {900.0F, 110.0F});
  // Sprite 0 is just the starting picture; the stored handle is what lets the company replace it.
  company.LogoImagePro =
      handleOf(imageAt(header, "LogoImagePro", sprites::logo(0), Left, {60.0F, 0.0F}, {90.0F, 90.0F}));
  company.DriverAvatarPro =
      handleOf(imageAt(header, "DriverAvatarPro", sprites::avatar(0), Left, {160.0F, 0.0F}, {90.0F, 90.0F}));
  company.CompanyNamePro =
      textOf(labelAt(header, "CompanyNamePro", "", Left, {360.0F, 20.0F}, {280.0F, 40.0F}));
  company.OwnerNamePro = textOf(labelAt(header, "OwnerNamePro", "", Left, {360.0F, -22.0F}, {280.0F, 36.0F}));
  company.TotalLevelsInPro =
      textOf(amountAt(header, "TotalLevelsInPro", "level", Right, {-250.0F, 0.0F}, {130.0F, 44.0F}));
  company.TotalIncomeInPro =
      textOf(amountAt(header, "TotalIncomeInPro", icons::Coin, Right, {-95.0F, 0.0F}, {150.0F, 44.0F}));
  // Nothing writes the vehicles of the header; the field has its (empty) text all the same.
  company.TotalVehiclesInPro =
      textOf(labelAt(header, "TotalVehiclesInPro", "", Right, {-330.0F, 0.0F}, {10.0F, 10.0F}));

  // The profile as it was when opened.
  rw::GameObject& details = solidBox(page, "ProfileDetails", Left, {320.0F, -70.0F}, {520.0F, 300.0F});
  company.CompanyLogo =
      handleOf(imageAt(details, "CompanyLogo", sprites::logo(0), Top, {-120.0F, -80.0F}, {110.0F, 110.0F}));
  company.DriverAvatar =
      handleOf(imageAt(details, "DriverAvatar", sprites::avatar(0), Top, {120.0F, -80.0F}, {110.0F, 110.0F}));
  company.CompanyName =
      textOf(labelAt(details, "ProfileCompanyName", "", Centre, {0.0F, -40.0F}, {480.0F, 40.0F}));
  company.OwnerName =
      textOf(labelAt(details, "ProfileOwnerName", "", Centre, {0.0F, -90.0F}, {480.0F, 40.0F}));

  // The statistics, one labelled row each: an icon, what is counted, the count.
  rw::GameObject& stats = solidBox(page, "ProfileStats", Right, {-300.0F, -70.0F}, {460.0F, 300.0F});
  labelAt(stats, "StatsTitle", "Statistics", Top, {0.0F, -32.0F}).fontSize = textSize::Body;
  // The member pointer lets one loop build a row and store its text in the right field, so another
  // statistic needs a field and one more line in the table.
  struct Row {
    const char* caption;
    const char* name;
    const char* icon;
    rw::Handle<rw::ui::Text> CompanyInfo::*field;
  };
  static constexpr Row Rows[] = {
      {"Vehicles owned", "TotalVehicles", "garage", &CompanyInfo::TotalVehicles},
      {"Levels", "TotalLevels", "level", &CompanyInfo::TotalLevels},
      {"Income", "TotalIncome", icons::Coin, &CompanyInfo::TotalIncome},
  };
  // Rows step down by 62 from 45, so the three stand at 45, -17 and -79.
  float y = 45.0F;
  for (const Row& row : Rows) {
    iconAt(stats, std::string(row.name) + "Icon", row.icon, Left, {40.0F, y}, {36.0F, 36.0F});
    rw::ui::Text& caption =
        labelAt(stats, std::string(row.name) + "Label", row.caption, Left, {170.0F, y}, {200.0F, 36.0F});
    caption.align = rw::ui::TextAlign::Left;
    caption.color = palette::TextDim;
    rw::ui::Text& value = labelAt(stats, row.name, "0", Right, {-80.0F, y}, {130.0F, 36.0F});
    value.align = rw::ui::TextAlign::Right;
    // The row's member pointer is applied to the company, so the first pass sets
    // company.TotalVehicles.
    company.*row.field = textOf(value);
    y -= 62.0F;
  }

  bindClick(iconButtonAt(page, "ProfileEditButton", "Edit", "profile", Bottom, {-130.0F, 60.0F}, SmallButton),
            company, "EditButtonPressed");
  bindClick(iconButtonAt(page, "ProfileCloseButton", "Close", "close", Bottom, {130.0F, 60.0F}, SmallButton),
            company, "closeCompanyScreen");
}

// Makes one picker, for logos or for avatars. The flag selects the panel field, the sprite list
// and the operation names together, so the two kinds never mix. Tapping an image sends its index;
// the Choose button then sends a second operation without one.
void picker(rw::GameObject& editScreen, CompanyInfo& company, bool logos) {
  const std::string kind = logos ? "Logo" : "Avatar";
  // A dialog over the edit page: nothing of the form behind shows or can be pressed.
  const Modal dialog = modalAt(editScreen, kind + "Selection", {760.0F, 420.0F}, false, {0.0F, -20.0F});
  // The contents go into the frame, but the company keeps the root, so showing or hiding the
  // picker takes the whole dialog with it.
  rw::GameObject& panel = *dialog.frame;
  (logos ? company.LogoSelection : company.AvatarSelection) = dialog.root->handle();
  titleAt(panel, kind + "SelectionTitle", logos ? "Pick a Logo" : "Pick an Avatar", Top, {0.0F, -40.0F});
  for (int i = 0; i < sprites::ProfileImageCount; ++i) {
    // The list grows in the order of the indexes that the clicks send, so entry 2 is the picture
    // on button 2. This holds as long as the list starts empty and the picker is built once.
    const std::string sprite = logos ? sprites::logo(i) : sprites::avatar(i);
    (logos ? company.Logo_Sprites : company.Avatar_Sprites).push_back(sprite);
    // Buttons 90 wide at a step of 100 leave gaps of 10: image 0 is centred at -250 and image 3 at
    // 50.
    rw::ui::Button& choice = buttonAt(panel, kind + std::to_string(i), "", Centre,
                                      {-250.0F + 100.0F * static_cast<float>(i), 40.0F}, {90.0F, 90.0F});
    choice.gameObject().getComponent<rw::ui::Image>()->sprite = sprite;
    bindClick(choice, company, logos ? "SelectLogo" : "SelectAvatar", {std::int64_t{i}});
  }
  rw::ui::Button& choose = iconButtonAt(panel, "Choose" + kind + "Button", "Choose", "tick", Bottom,
                                        {0.0F, 55.0F}, {220.0F, 56.0F});
  mainAction(choose);
  bindClick(choose, company, logos ? "ChooseLogo" : "ChooseAvatar");
}

// Both name fields are made here, so they share one column, one size and the character limit that
// CompanyInfo sets.
rw::ui::InputField& nameField(rw::GameObject& parent, const std::string& name, const std::string& hint,
                              float y) {
  rw::ui::InputField& field = inputField(parent, name, hint);
  place(field.gameObject(), Centre, {120.0F, y}, {360.0F, 56.0F});
  field.characterLimit = CompanyInfo::NameCharacterLimit;
  return field;
}

// The form's inputs sit in the inner info area, while the pickers and the missing-name dialog hang
// from the outer screen. Hiding the info area therefore doesn't hide those dialogs.
void editScreen(rw::GameObject& root, CompanyInfo& company) {
  rw::GameObject& edit = screenPanel(root, "EditScreen", false);
  company.EditScreen = edit.handle();
  titleAt(edit, "EditTitle", "Edit Company", Top, {0.0F, -40.0F});

  rw::GameObject& info = area(edit, "MainEditingInfo", Centre, {0.0F, -20.0F}, {900.0F, 480.0F});
  company.MainEditingInfo = info.handle();
  labelAt(info, "CompanyNameFieldLabel", "Company", Centre, {-200.0F, 150.0F}, {200.0F, 40.0F});
  rw::ui::InputField& companyField = nameField(info, "CompanyNameField", "Company name", 150.0F);
  company.companyName = handleOf(companyField);
  labelAt(info, "DriverNameFieldLabel", "Driver", Centre, {-200.0F, 80.0F}, {200.0F, 40.0F});
  rw::ui::InputField& driverField = nameField(info, "DriverNameField", "Driver name", 80.0F);
  company.DriverName = handleOf(driverField);
  // The listeners copy this handle instead of a reference, so an edit that ends after the company
  // is gone finds null and does nothing. They drop the text they are given, as the operations take
  // no argument and the company has handles to both fields.
  const auto self = handleOf(company);
  companyField.onEndEdit.add([self](const std::string& /*text*/) {
    if (CompanyInfo* c = self.get()) {
      c->OnEndEditString_CompanyName();
    }
  });
  driverField.onEndEdit.add([self](const std::string& /*text*/) {
    if (CompanyInfo* c = self.get()) {
      c->OnEndEditString_DriverName();
    }
  });

  company.Logo =
      handleOf(imageAt(info, "LogoPreview", sprites::logo(0), Centre, {-150.0F, -60.0F}, {110.0F, 110.0F}));
  bindClick(buttonAt(info, "ChangeLogoButton", "Change Logo", Centre, {-150.0F, -150.0F}), company,
            "LogoSelectionButtonPressed");
  company.Avatar = handleOf(
      imageAt(info, "AvatarPreview", sprites::avatar(0), Centre, {150.0F, -60.0F}, {110.0F, 110.0F}));
  bindClick(buttonAt(info, "ChangeAvatarButton", "Change Avatar", Centre, {150.0F, -150.0F}), company,
            "AvatarSelectionButtonPressed");
  rw::ui::Button& done =
      iconButtonAt(info, "EditDoneButton", "Done", "tick", Bottom, {0.0F, 20.0F}, {200.0F, 56.0F});
  mainAction(done);
  bindClick(done, company, "Close");

  picker(edit, company, true);
  picker(edit, company, false);

  const Modal missingDialog = modalAt(edit, "NameMissingDialog", {520.0F, 240.0F});
  rw::GameObject& missing = *missingDialog.frame;
  labelAt(missing, "NameMissingText", "Please enter a company name and a driver name.", Centre, {0.0F, 30.0F},
          {480.0F, 60.0F});
  // OK hides the dialog's root directly and calls nothing on the company, so closing the message
  // leaves the form alone.
  showOnClick(buttonAt(missing, "NameMissingOk", "OK", Bottom, {0.0F, 45.0F}, SmallButton),
              {missingDialog.root->handle()}, false);
  company.Dialog = missingDialog.root->handle();
}

}  // namespace

// The root, the company and the menu are used at once, so all three must be set in the build
// before this call.
void buildCompanyProfile(rw::Scene& /*scene*/, MainMenuBuild& build) {
  rw::GameObject& root = *build.companyProfile;
  CompanyInfo& company = *build.company;
  build.menu->CompanyProfile = build.companyProfile;
  profilePage(root, company);
  editScreen(root, company);
}

}  // namespace ringway::content::menu
