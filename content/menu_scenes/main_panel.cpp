#include <string>

#include "content/menu_scenes/company_badge.hpp"
#include "content/menu_scenes/main_menu_build.hpp"
#include "content/menu_scenes/menu_assets.hpp"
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

void mainButtons(rw::GameObject& panel, MainMenuBuild& build) {
  MainMenuSceneHandler& menu = *build.menu;
  VehiclesController& garage = *build.garage;
  rw::GameObject& column = area(panel, "MainButtons", Right, {-170.0F, 30.0F}, {260.0F, 540.0F});
  float y = 232.0F;
  auto next = [&](const std::string& name, const std::string& caption) -> rw::ui::Button& {
    rw::ui::Button& b = buttonAt(column, name, caption, Centre, {0.0F, y}, {220.0F, 50.0F});
    y -= 58.0F;
    return b;
  };

  // Play: choose the vehicle first, then on to the level selection.
  rw::ui::Button& play = next("PlayButton", "Play");
  bindClick(play, menu, "PlayBtnPressed");
  showOnClick(play, {build.selectionPanel, build.stage, build.selectionVehicles}, true);
  showOnClick(play, {build.garageVehicles}, false);
  bindClick(play, *build.selection, "BackToVehicleSelection");

  rw::ui::Button& garageButton = next("GarageButton", "Garage");
  showOnClick(garageButton, {build.garagePanel, build.garageVehicles, build.garageCamera}, true);
  showOnClick(garageButton, {build.selectionVehicles, build.mainMenuCamera}, false);
  bindClick(garageButton, menu, "GarageButtonPressed");

  rw::ui::Button& customise = next("CustomizeButton", "Customise");
  showOnClick(customise, {build.stage, build.garageVehicles}, true);
  showOnClick(customise, {build.selectionVehicles}, false);
  bindClick(customise, garage, "CustomizeButtonPressed");
  bindClick(customise, menu, "CustomizeButtonPressed");

  rw::ui::Button& upgrade = next("UpgradeButton", "Upgrades");
  showOnClick(upgrade, {build.stage, build.garageVehicles}, true);
  showOnClick(upgrade, {build.selectionVehicles}, false);
  bindClick(upgrade, menu, "UpdatesButtonPressed");
  bindClick(upgrade, garage, "UpgradeButtonPressed");

  rw::ui::Button& company = next("CompanyButton", "Company");
  bindClick(company, menu, "CompanyProfileButtonPressed");
  bindClick(company, *build.company, "CompanyStats");
  bindClick(company, *build.company, "RememberCompanyInfo");
  showOnClick(company, {build.company->Profile}, true);

  bindClick(next("SettingsButton", "Settings"), menu, "SettingsBtnPressed");
  bindClick(next("ProductsButton", "Shop"), *build.buttons, "ProductsPurchaseButtonPressed");
  rw::ui::Button& levels = next("LevelsButton", "Quick Play");
  showOnClick(levels, {build.levelPanel}, true);
  showOnClick(levels, {build.mainPanel}, false);
  bindClick(next("WatchVideoAdButton", "Free Coins"), menu, "WatchVideoAd");
}

void linkButtons(rw::GameObject& panel, MainMenuBuild& build) {
  MainMenuButtons& buttons = *build.buttons;
  rw::GameObject& row = area(panel, "LinkButtons", Bottom, {0.0F, 40.0F}, {1240.0F, 56.0F});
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
  float x = -560.0F;
  for (const Link& link : Links) {
    bindClick(buttonAt(row, link.name, link.caption, Centre, {x, 0.0F}, {130.0F, 48.0F}), buttons,
              link.operation);
    x += 140.0F;
  }
  bindClick(buttonAt(row, "AdsTestButton", "Ad Test", Centre, {x, 0.0F}, {130.0F, 48.0F}), *build.adsStart,
            "LoadAdsTestSceneWithLoadingScreen");
}

void topBar(rw::GameObject& panel, MainMenuBuild& build) {
  rw::GameObject& bar = box(panel, "TopBar", TopRight, {-230.0F, -40.0F}, {420.0F, 60.0F});
  imageAt(bar, "CoinsIcon", sprites::Coins, Left, {30.0F, 0.0F}, {40.0F, 40.0F});
  build.menu->TotalCoinsText = textOf(labelAt(bar, "CoinsText", "0", Left, {120.0F, 0.0F}, {140.0F, 40.0F}));
  imageAt(bar, "DiamondsIcon", sprites::Diamonds, Left, {220.0F, 0.0F}, {40.0F, 40.0F});
  auto& diamonds = bar.addComponent<CoinsDiamondsDisplayCount>();
  diamonds.DiamondsCountDisplay =
      textOf(labelAt(bar, "DiamondsText", "0", Left, {310.0F, 0.0F}, {120.0F, 40.0F}));
  bindClick(buttonAt(bar, "InfoButton", "i", Right, {-10.0F, 0.0F}, {40.0F, 40.0F}), *build.menu, "enableGO");
  bindClick(buttonAt(panel, "ExitButton", "Exit", TopLeft, {80.0F, -150.0F}, {120.0F, 48.0F}), *build.back,
            "GameExitButtonPressed");
}

void levelPanel(MainMenuBuild& build) {
  rw::GameObject& panel = *build.levelPanel;
  MainMenuSceneHandler& menu = *build.menu;
  menu.LevelSelection = build.levelPanel;
  labelAt(panel, "LevelPanelTitle", "Quick Play", Top, {0.0F, -60.0F});
  rw::ui::Text& stored = labelAt(panel, "LevelPanelStoredLevel", "", Top, {0.0F, -110.0F});
  stored.gameObject().addComponent<RefreshLevelNoOnStart>();
  menu.TotalCoinsTextInLS = textOf(labelAt(panel, "LevelPanelCoins", "0", TopRight, {-120.0F, -40.0F}));
  CompanyBadge badge = companyBadge(panel, "InLS", build);
  CompanyInfo& company = *build.company;
  company.CompanyNameInLS = textOf(*badge.company);
  company.OwnerNameInLS = textOf(*badge.driver);
  company.LogoImageInLS = handleOf(*badge.logo);
  company.DriverAvatarInLS = handleOf(*badge.avatar);
  for (int i = 0; i < 5; ++i) {
    bindClick(buttonAt(panel, "QuickLevel" + std::to_string(i + 1), "Level " + std::to_string(i + 1), Centre,
                       {-480.0F + 240.0F * static_cast<float>(i), 60.0F}, {200.0F, 80.0F}),
              menu, "SelectLevel", {std::int64_t{i}});
  }
  bindClick(buttonAt(panel, "LevelPanelAllLevels", "All Levels", Centre, {0.0F, -80.0F}), *build.buttons,
            "StartButtonPressed");
  rw::ui::Button& vehicles = buttonAt(panel, "LevelPanelVehicles", "Vehicles", Centre, {0.0F, -150.0F});
  showOnClick(vehicles, {build.levelPanel, build.garageVehicles}, false);
  showOnClick(vehicles, {build.stage, build.selectionVehicles}, true);
  bindClick(vehicles, menu, "BackToVehicleSelection");
  bindClick(vehicles, *build.selection, "BackToVehicleSelection");
  bindClick(buttonAt(panel, "LevelPanelBack", "Back", BottomLeft, {100.0F, 120.0F}, SmallButton), menu,
            "BackToMainMenu");
}

void infoPanel(MainMenuBuild& build) {
  rw::GameObject& panel = *build.infoPanel;
  build.menu->menuToEnable = build.infoPanel;
  labelAt(panel, "InfoTitle", "Ringway", Top, {0.0F, -50.0F});
  labelAt(panel, "InfoText", "Drive through every ring before the clock runs out.", Centre, {0.0F, 20.0F},
          {560.0F, 80.0F});
  bindClick(buttonAt(panel, "InfoClose", "Close", Bottom, {0.0F, 50.0F}, SmallButton), *build.menu,
            "disableGO");
}

void rateUs(MainMenuBuild& build) {
  rw::GameObject& panel = *build.rateUs;
  build.buttons->RateusDialogue = build.rateUs;
  labelAt(panel, "RateUsText", "Enjoying Ringway? Rate us!", Centre, {0.0F, 50.0F}, {480.0F, 60.0F});
  rw::ui::Button& now = buttonAt(panel, "RateUsNow", "Rate Now", Bottom, {-110.0F, 50.0F}, SmallButton);
  bindClick(now, *build.buttons, "RateUsButtonClick");
  bindClick(now, *build.buttons, "CloseRateUs");
  bindClick(buttonAt(panel, "RateUsLater", "Later", Bottom, {110.0F, 50.0F}, SmallButton), *build.buttons,
            "CloseRateUs");
}

void welcome(rw::Scene& scene, MainMenuBuild& build) {
  rw::GameObject& dialog = *build.welcome;
  labelAt(dialog, "WelcomeTitle", "Welcome to Ringway!", Top, {0.0F, -50.0F});
  labelAt(dialog, "WelcomeText", "Build your transport company: drive, earn coins, grow your garage.", Centre,
          {0.0F, 10.0F}, {560.0F, 80.0F});
  rw::GameObject& noteObject = scene.create("WelcomeNote", build.canvas.get());
  auto& note = noteObject.addComponent<WelcomeNote>();
  note.WelcomeDialogue = build.welcome;
  auto& clip = noteObject.addComponent<rw::audio::AudioSource>();
  clip.clip = menuClip(scene.engine(), "sounds/welcome.wav");
  clip.playOnAwake = false;
  clip.outputGroup = "Effects";
  note.WelcomeClip = handleOf(clip);
  bindClick(buttonAt(dialog, "WelcomeClose", "Let's Go", Bottom, {0.0F, 50.0F}, SmallButton), note,
            "HideWelcomeDialogue");

  // The first-visit marker of the scene flow: shown on the very first visit of this scene.
  rw::GameObject& firstVisit = scene.create("FirstVisitWelcome", build.mainPanel.get());
  place(firstVisit, Top, {0.0F, -90.0F}, {600.0F, 40.0F});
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
  labelAt(panel, "Title", "Ringway", Top, {0.0F, -40.0F});
  topBar(panel, build);
  CompanyBadge badge = companyBadge(panel, "InMM", build);
  CompanyInfo& company = *build.company;
  company.CompanyNameInMM = textOf(*badge.company);
  company.OwnerNameInMM = textOf(*badge.driver);
  company.LogoImageInMM = handleOf(*badge.logo);
  company.DriverAvatarInMM = handleOf(*badge.avatar);
  mainButtons(panel, build);
  linkButtons(panel, build);
  levelPanel(build);
  infoPanel(build);
  rateUs(build);
  welcome(scene, build);
}

}  // namespace ringway::content::menu
