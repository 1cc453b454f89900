/*
 * Fills the main menu's panel and the screens opened straight from it: quick play, info, rate-us
 * and welcome. Control enters at buildMainPanel, which takes panels and controllers out of the
 * shared MainMenuBuild, places widgets in them and hands the controllers handles to the texts and
 * images they work with. Buttons act in two ways: bindClick names a controller's operation as a
 * string, showOnClick switches objects on or off. The handles are read while building, so the
 * controllers, the canvas, the vehicles and the other screens must exist first.
 */
#include <string>

#include "content/menu_scenes/company_badge.hpp"
#include "content/menu_scenes/main_menu_build.hpp"
#include "content/menu_scenes/menu_assets.hpp"
#include "content/menu_scenes/menu_icons.hpp"
#include "content/menu_scenes/menu_layout.hpp"
#include "content/menu_scenes/menu_style.hpp"
#include "engine/audio/audio_source.hpp"
#include "game/menus/coins_diamonds_display_count.hpp"
#include "game/menus/refresh_level_no_on_start.hpp"
#include "game/menus/welcome_note.hpp"
#include "game/shell/first_time_scene_load.hpp"
#include "game/shell/persistance_storage_path.hpp"

namespace ringway::content::menu {
namespace {

/// The small face on a button's caption.
void smallCaption(rw::ui::Button& button) {
  if (rw::GameObject* caption = button.gameObject().findChild("Caption")) {
    caption->getComponent<rw::ui::Text>()->fontSize = icons::SmallFont;
  }
}

/// The main menu's title is the game's logo. Its name stays readable as a text, drawn clear, for
/// whatever reads the screen rather than looks at it.
void logoTitle(rw::GameObject& panel) {
  rw::ui::Image& logo = imageAt(panel, "Title", icons::Logo, Top, {0.0F, -62.0F}, {300.0F, 104.0F});
  logo.preserveAspect = true;
  // The logo is only a picture, so touches go through it instead of stopping there.
  logo.raycastTarget = false;
  auto& name = logo.gameObject().addComponent<rw::ui::Text>();
  name.text = "Ringway";
  name.color = glm::vec4(0.0F);
}

void mainButtons(rw::GameObject& panel, MainMenuBuild& build) {
  MainMenuSceneHandler& menu = *build.menu;
  VehiclesController& garage = *build.garage;

  // Play: the screen's main action, large and under the vehicle; choose the vehicle first, then on
  // to the level selection.
  rw::ui::Button& play =
      iconButtonAt(panel, "PlayButton", "Play", "play", Bottom, {0.0F, 140.0F}, {300.0F, 78.0F});
  mainAction(play);
  bindClick(play, menu, "PlayBtnPressed");
  // There are two sets of vehicles, one for the garage and one for the selection. Each button here
  // that shows one set hides the other in the same press, so the two are not seen together. Keep
  // that pair when adding a button.
  showOnClick(play, {build.selectionPanel, build.stage, build.selectionVehicles}, true);
  showOnClick(play, {build.garageVehicles}, false);
  bindClick(play, *build.selection, "BackToVehicleSelection");

  // slidingButtons finds this column by the name MainButtons to slide it in; under another name
  // the buttons would simply stand still.
  rw::GameObject& column = area(panel, "MainButtons", Right, {-150.0F, -20.0F}, {240.0F, 440.0F});
  float y = 189.0F;
  // The lambda captures y by reference, so each call takes the slot below the last and the order
  // of calls is the order on screen. Eight buttons run from 189 down in steps of 54 to -189, which
  // centres them in the column; a ninth would need a new start value.
  auto next = [&](const std::string& name, const std::string& caption, const char* icon) -> rw::ui::Button& {
    rw::ui::Button& b = iconButtonAt(column, name, caption, icon, Centre, {0.0F, y}, {220.0F, 48.0F});
    y -= 54.0F;
    return b;
  };

  // The name is also a key: garageBadge looks up GarageButton to hang the NEW mark on it and to
  // record the first press.
  rw::ui::Button& garageButton = next("GarageButton", "Garage", "garage");
  showOnClick(garageButton, {build.garagePanel, build.garageVehicles, build.garageCamera}, true);
  showOnClick(garageButton, {build.selectionVehicles, build.mainMenuCamera}, false);
  bindClick(garageButton, menu, "GarageButtonPressed");

  rw::ui::Button& customise = next("CustomizeButton", "Customise", "paint");
  showOnClick(customise, {build.stage, build.garageVehicles}, true);
  showOnClick(customise, {build.selectionVehicles}, false);
  bindClick(customise, garage, "CustomizeButtonPressed");
  bindClick(customise, menu, "CustomizeButtonPressed");

  rw::ui::Button& upgrade = next("UpgradeButton", "Upgrades", "upgrade");
  showOnClick(upgrade, {build.stage, build.garageVehicles}, true);
  showOnClick(upgrade, {build.selectionVehicles}, false);
  bindClick(upgrade, menu, "UpdatesButtonPressed");
  bindClick(upgrade, garage, "UpgradeButtonPressed");

  rw::ui::Button& company = next("CompanyButton", "Company", "profile");
  bindClick(company, menu, "CompanyProfileButtonPressed");
  bindClick(company, *build.company, "CompanyStats");
  bindClick(company, *build.company, "RememberCompanyInfo");
  // Profile is read now, not at the click, so the company controller must already hold the profile
  // screen when this runs.
  showOnClick(company, {build.company->Profile}, true);

  bindClick(next("SettingsButton", "Settings", "settings"), menu, "SettingsBtnPressed");
  bindClick(next("ProductsButton", "Shop", "cart"), *build.buttons, "ProductsPurchaseButtonPressed");
  // Quick Play changes screens without a controller: the level panel goes on and the main panel
  // off. The way back is the menu's BackToMainMenu, bound in levelPanel.
  rw::ui::Button& levels = next("LevelsButton", "Quick Play", "level");
  showOnClick(levels, {build.levelPanel}, true);
  showOnClick(levels, {build.mainPanel}, false);
  bindClick(next("WatchVideoAdButton", "Free Coins", "video"), menu, "WatchVideoAd");
}

void linkButtons(rw::GameObject& panel, MainMenuBuild& build) {
  MainMenuButtons& buttons = *build.buttons;
  // A tool bar of the secondary links, in the small face so every caption keeps to one line.
  rw::GameObject& row = area(panel, "LinkButtons", Bottom, {0.0F, 34.0F}, {1240.0F, 50.0F});
  // One link of the tool bar: the scene object's name, the words shown, and the MainMenuButtons
  // operation handed to bindClick. The operation is a plain string, so it has to match the name
  // the controller knows.
  struct Link {
    const char* name;
    const char* caption;
    const char* operation;
  };
  static constexpr Link Links[] = {
      {"MoreAppsButton", "More Games", "MoreAppsButtonClick"},
      {"MoreAppsCBButton", "More Apps", "MoreAppsCBButtonClick"},
      {"RateUsButton", "Rate Us", "RateUsButtonClick"},
      {"PrivacyButton", "Privacy", "PrivacyPolicyButtonPress"},
      {"FacebookButton", "Facebook", "FBButtonClick"},
      {"TwitterButton", "Twitter", "TwitterButtonClick"},
      {"GPlusButton", "Google+", "GPlusButtonClick"},
      {"GameCompleteAdButton", "Offers", "ShowGameCompleteAd"},
  };
  // Nine slots of 140 centred on the bar: the eight links take -560 to 420 and the loop leaves x
  // at 560 for the test button. Another link would push that button to 700, past the bar's half
  // width of 620.
  float x = -560.0F;
  for (const Link& link : Links) {
    rw::ui::Button& b = buttonAt(row, link.name, link.caption, Centre, {x, 0.0F}, {130.0F, 44.0F});
    smallCaption(b);
    bindClick(b, buttons, link.operation);
    x += 140.0F;
  }
  rw::ui::Button& test = buttonAt(row, "AdsTestButton", "Ad Test", Centre, {x, 0.0F}, {130.0F, 44.0F});
  smallCaption(test);
  bindClick(test, *build.adsStart, "LoadAdsTestSceneWithLoadingScreen");
}

void topBar(rw::GameObject& panel, MainMenuBuild& build) {
  rw::GameObject& bar = solidBox(panel, "TopBar", TopRight, {-230.0F, -42.0F}, {420.0F, 60.0F});
  // The coin text is handed to the menu controller, whereas the diamonds have a component of their
  // own on the bar that holds their text.
  build.menu->TotalCoinsText = textOf(amountAt(bar, "CoinsText", icons::Coin, Left, {100.0F, 0.0F}));
  auto& diamonds = bar.addComponent<CoinsDiamondsDisplayCount>();
  diamonds.DiamondsCountDisplay =
      textOf(amountAt(bar, "DiamondsText", icons::Diamond, Left, {270.0F, 0.0F}, {140.0F, 44.0F}));
  // roundInfoButton later finds this button by name and gives it a round face; the empty caption
  // leaves the icon alone on it.
  bindClick(iconButtonAt(bar, "InfoButton", "", "info", Right, {-30.0F, 0.0F}, {44.0F, 44.0F}), *build.menu,
            "enableGO");
  bindClick(iconButtonAt(panel, "ExitButton", "Exit", "exit", TopLeft, {85.0F, -150.0F}, {130.0F, 48.0F}),
            *build.back, "GameExitButtonPressed");
}

void levelPanel(MainMenuBuild& build) {
  rw::GameObject& panel = *build.levelPanel;
  MainMenuSceneHandler& menu = *build.menu;
  menu.LevelSelection = build.levelPanel;
  titleAt(panel, "LevelPanelTitle", "Quick Play", Top, {0.0F, -50.0F});
  rw::ui::Text& stored = labelAt(panel, "LevelPanelStoredLevel", "", Top, {0.0F, -104.0F}, {320.0F, 32.0F});
  stored.fontSize = icons::SmallFont;
  stored.color = palette::TextDim;
  stored.gameObject().addComponent<RefreshLevelNoOnStart>();
  rw::GameObject& balance =
      solidBox(panel, "LevelPanelBalance", TopRight, {-130.0F, -40.0F}, {220.0F, 56.0F});
  menu.TotalCoinsTextInLS =
      textOf(amountAt(balance, "LevelPanelCoins", icons::Coin, Centre, {0.0F, 0.0F}, {190.0F, 44.0F}));
  CompanyBadge badge = companyBadge(panel, "InLS", build);
  CompanyInfo& company = *build.company;
  // CompanyInfo keeps separate fields for this badge and for the one on the main panel, so each
  // badge needs its own four assignments; buildMainPanel makes the others.
  company.CompanyNameInLS = textOf(*badge.company);
  company.OwnerNameInLS = textOf(*badge.driver);
  company.LogoImageInLS = handleOf(*badge.logo);
  company.DriverAvatarInLS = handleOf(*badge.avatar);
  for (int i = 0; i < 5; ++i) {
    // The caption counts from 1 and the argument from 0: with i = 2 the button reads Level 3, sits
    // at x = -480 + 480 = 0 and passes 2 to SelectLevel.
    bindClick(
        iconButtonAt(panel, "QuickLevel" + std::to_string(i + 1), "Level " + std::to_string(i + 1), "flag",
                     Centre, {-480.0F + 240.0F * static_cast<float>(i), 60.0F}, {210.0F, 80.0F}),
        menu, "SelectLevel", {std::int64_t{i}});
  }
  rw::ui::Button& all = iconButtonAt(panel, "LevelPanelAllLevels", "All Levels", "level", Centre,
                                     {0.0F, -80.0F}, {280.0F, 64.0F});
  mainAction(all);
  bindClick(all, *build.buttons, "StartButtonPressed");
  rw::ui::Button& vehicles =
      iconButtonAt(panel, "LevelPanelVehicles", "Vehicles", "garage", Centre, {0.0F, -160.0F});
  showOnClick(vehicles, {build.levelPanel, build.garageVehicles}, false);
  showOnClick(vehicles, {build.stage, build.selectionVehicles}, true);
  bindClick(vehicles, menu, "BackToVehicleSelection");
  bindClick(vehicles, *build.selection, "BackToVehicleSelection");
  bindClick(iconButtonAt(panel, "LevelPanelBack", "Back", "back", BottomLeft, {100.0F, 120.0F}, SmallButton),
            menu, "BackToMainMenu");
}

void infoPanel(MainMenuBuild& build) {
  rw::GameObject& panel = frameOf(*build.infoPanel);
  // The controller gets the dialog's root, while the contents go into its frame: switching the
  // root takes the dimmed backdrop along with the frame. The rate-us and welcome dialogs follow
  // the same split.
  build.menu->menuToEnable = build.infoPanel;
  titleAt(panel, "InfoTitle", "Ringway", Top, {0.0F, -50.0F});
  labelAt(panel, "InfoText", "Drive through every ring before the clock runs out.", Centre, {0.0F, 20.0F},
          {560.0F, 80.0F});
  bindClick(iconButtonAt(panel, "InfoClose", "Close", "close", Bottom, {0.0F, 50.0F}, SmallButton),
            *build.menu, "disableGO");
}

void rateUs(MainMenuBuild& build) {
  rw::GameObject& panel = frameOf(*build.rateUs);
  build.buttons->RateusDialogue = build.rateUs;
  labelAt(panel, "RateUsText", "Enjoying Ringway? Rate us!", Centre, {0.0F, 50.0F}, {480.0F, 60.0F});
  rw::ui::Button& now =
      iconButtonAt(panel, "RateUsNow", "Rate Now", "rate", Bottom, {-115.0F, 50.0F}, {200.0F, 52.0F});
  mainAction(now);
  bindClick(now, *build.buttons, "RateUsButtonClick");
  bindClick(now, *build.buttons, "CloseRateUs");
  bindClick(buttonAt(panel, "RateUsLater", "Later", Bottom, {115.0F, 50.0F}, {180.0F, 52.0F}), *build.buttons,
            "CloseRateUs");
}

void welcome(rw::Scene& scene, MainMenuBuild& build) {
  rw::GameObject& dialog = frameOf(*build.welcome);
  titleAt(dialog, "WelcomeTitle", "Welcome to Ringway!", Top, {0.0F, -50.0F}, {600.0F, 56.0F});
  // typedWelcome finds this label by name, empties it and has the same sentence typed out, so a
  // change of wording belongs here.
  labelAt(dialog, "WelcomeText", "Build your transport company: drive, earn coins, grow your garage.", Centre,
          {0.0F, 10.0F}, {560.0F, 80.0F});
  // The note and its sound live on an object beside the dialog, not inside it, so hiding the
  // dialog does not switch them off with it.
  rw::GameObject& noteObject = scene.create("WelcomeNote", build.canvas.get());
  auto& note = noteObject.addComponent<WelcomeNote>();
  note.WelcomeDialogue = build.welcome;
  auto& clip = noteObject.addComponent<rw::audio::AudioSource>();
  clip.clip = menuClip(scene.engine(), "sounds/welcome.wav");
  clip.playOnAwake = false;
  clip.outputGroup = "Effects";
  note.WelcomeClip = handleOf(clip);
  rw::ui::Button& go =
      iconButtonAt(dialog, "WelcomeClose", "Let's Go", "play", Bottom, {0.0F, 50.0F}, {220.0F, 56.0F});
  mainAction(go);
  bindClick(go, note, "HideWelcomeDialogue");

  // The first-visit marker of the scene flow: shown on the very first visit of this scene.
  rw::GameObject& firstVisit = scene.create("FirstVisitWelcome", build.mainPanel.get());
  place(firstVisit, Top, {0.0F, -132.0F}, {520.0F, 36.0F});
  label(firstVisit, "Message", "Welcome to Ringway!");
  firstVisit.setActive(false);
  rw::GameObject& shell = scene.create("SceneShell");
  shell.addComponent<FirstTimeSceneLoad>().OnLoad = firstVisit.handle();
  shell.addComponent<PersistanceStoragePath>();
}

}  // namespace

void buildMainPanel(rw::Scene& scene, MainMenuBuild& build) {
  rw::GameObject& panel = *build.mainPanel;
  build.menu->MainMenu = build.mainPanel;
  build.garage->MainMenu = build.mainPanel;
  build.selection->MainMenu = build.mainPanel;
  logoTitle(panel);
  topBar(panel, build);
  CompanyBadge badge = companyBadge(panel, "InMM", build);
  CompanyInfo& company = *build.company;
  company.CompanyNameInMM = textOf(*badge.company);
  company.OwnerNameInMM = textOf(*badge.driver);
  company.LogoImageInMM = handleOf(*badge.logo);
  company.DriverAvatarInMM = handleOf(*badge.avatar);
  mainButtons(panel, build);
  linkButtons(panel, build);
  // The remaining calls mainly fill other panels, whose drawing order was settled when
  // buildMenuCanvas created them, not by the order of these calls.
  levelPanel(build);
  infoPanel(build);
  rateUs(build);
  welcome(scene, build);
}

}  // namespace ringway::content::menu
