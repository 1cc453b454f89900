#include <memory>
#include <string>

#include "content/ad_placements.hpp"
#include "content/menu_scenes/menu_layout.hpp"
#include "content/menu_scenes/menu_scenes.hpp"
#include "content/menu_scenes/menu_style.hpp"
#include "engine/core/engine.hpp"
#include "game/ads/ad_framework.hpp"
#include "game/ads/place_ad_framework.hpp"
#include "game/driving/parking_challenge_button.hpp"
#include "game/driving/play_mode.hpp"
#include "game/menus/level_selection_button.hpp"
#include "game/menus/lock_controller.hpp"
#include "game/menus/mode_selection_controller.hpp"
#include "game/menus/refresh_level_no_on_start.hpp"
#include "game/menus/selection_scene_buttons.hpp"
#include "game/shell/scene_back_handlers.hpp"

namespace ringway::content {
namespace {

using namespace menu;  // NOLINT(google-build-using-namespace): the screen builders' vocabulary

struct LevelSelectionBuild {
  rw::Handle<SelectionSceneButtons> buttons;
  rw::ObjectHandle screen;
  rw::Handle<rw::ui::Text> chosen;
};

/// One style group of the 50 level buttons: a grid of `columns`, each button named `prefix` + its
/// level number (from 1) and passing its 0-based index.
rw::GameObject& styleGroup(LevelSelectionBuild& build, const std::string& name, const std::string& prefix,
                           int columns, glm::vec2 buttonSize) {
  rw::GameObject& group = area(*build.screen, name, Centre, {0.0F, 60.0F}, {1180.0F, 400.0F}, false);
  const int rows = (SelectionSceneButtons::LevelCount + columns - 1) / columns;
  const float stepX = 1160.0F / static_cast<float>(columns);
  const float stepY = 380.0F / static_cast<float>(rows);
  for (int j = 0; j < SelectionSceneButtons::LevelCount; ++j) {
    const int column = j % columns;
    const int row = j / columns;
    const glm::vec2 at{-580.0F + stepX * (static_cast<float>(column) + 0.5F),
                       190.0F - stepY * (static_cast<float>(row) + 0.5F)};
    rw::ui::Button& b =
        buttonAt(group, prefix + std::to_string(j + 1), std::to_string(j + 1), Centre, at, buttonSize);
    auto& level = b.gameObject().addComponent<LevelSelectionButton>();
    level.t = textOf(*b.gameObject().findChild("Caption")->getComponent<rw::ui::Text>());
    rw::GameObject& padlock =
        imageAt(b.gameObject(), "Padlock", sprites::Padlock, TopRight, {-10.0F, -10.0F}, {22.0F, 22.0F})
            .gameObject();
    level.Lock = padlock.handle();
    bindClick(b, *build.buttons, "LevelDidSelected", {std::int64_t{j}});
    b.onClick.add([chosen = build.chosen, j] {
      if (rw::ui::Text* text = chosen.get()) {
        text->text = "Level " + std::to_string(j + 1);
      }
    });
  }
  return group;
}

void levelButtons(rw::Scene& scene, LevelSelectionBuild& build) {
  rw::GameObject& ui = canvas(scene);
  rw::GameObject& screen = screenPanel(ui, "LevelSelectionScreen", true);
  build.screen = screen.handle();
  auto& buttons = scene.create("SelectionSceneButtons").addComponent<SelectionSceneButtons>();
  build.buttons = handleOf(buttons);
  labelAt(screen, "Title", "Select Level", Top, {0.0F, -36.0F});
  build.chosen =
      textOf(labelAt(screen, "ChosenLevelText", "Level 1", Top, {-360.0F, -36.0F}, {240.0F, 40.0F}));
  labelAt(screen, "StoredLevelText", "", Top, {360.0F, -36.0F}, {240.0F, 40.0F})
      .gameObject()
      .addComponent<RefreshLevelNoOnStart>();
  // Two styles: a grid of large buttons and a denser one of small buttons.
  buttons.LevelButtonStyleParents = {
      styleGroup(build, "SimpleLevelButtons", "SimpleLevel", 10, {96.0F, 66.0F}).handle(),
      styleGroup(build, "ScrollableLevelButtons", "ScrollLevel", 13, {76.0F, 84.0F}).handle(),
  };
}

void modeCards(rw::Scene& scene, LevelSelectionBuild& build) {
  rw::GameObject& screen = *build.screen;
  rw::GameObject& cards = area(screen, "ModeCards", Bottom, {-200.0F, 130.0F}, {760.0F, 120.0F});
  auto& modes = scene.create("ModeSelectionController").addComponent<ModeSelectionController>();
  struct Card {
    const char* caption;
    int price;
  };
  static constexpr Card Cards[] = {
      {"Parking: Lane", 0}, {"Parking: Corner", 3000}, {"Parking: Chicane", 8000}};
  for (int i = 0; i < 3; ++i) {
    rw::ui::Button& card = buttonAt(cards, "ModeCard" + std::to_string(i), Cards[i].caption, Centre,
                                    {-250.0F + 250.0F * static_cast<float>(i), 0.0F}, {230.0F, 100.0F});
    rw::GameObject& hover =
        highlightAt(card.gameObject(), "Hover", sprites::Highlight, Bottom, {0.0F, -5.0F}, {210.0F, 8.0F})
            .gameObject();
    hover.setActive(false);
    rw::GameObject& padlock =
        imageAt(card.gameObject(), "Padlock", sprites::Padlock, TopRight, {-16.0F, -16.0F}, {28.0F, 28.0F})
            .gameObject();
    rw::ui::Text& progress =
        labelAt(card.gameObject(), "Progress", "", Bottom, {0.0F, 16.0F}, {200.0F, 28.0F});
    auto& lock = card.gameObject().addComponent<LockController>();
    lock.price = Cards[i].price;
    lock.prefix = "Mode";
    lock.id = i;
    lock.lockImage = padlock.handle();
    lock.Hover = hover.handle();
    lock.priceText = textOf(progress);
    bindClick(card, modes, "SelectModeNum", {std::int64_t{i}});
    // Each card opens one parking challenge; an open card plays it at once.
    auto& challenge = card.gameObject().addComponent<ParkingChallengeButton>();
    challenge.Challenge = i;
    bindClick(card, challenge, "PlayChallenge");
    modes.Modes.push_back(card.gameObject().handle());
  }
  bindClick(buttonAt(screen, "ModeBuyButton", "Unlock Mode", Bottom, {-200.0F, 45.0F}), modes,
            "PurchaseHandler");

  rw::GameObject& purchase = box(screen, "ModePurchaseDialog", Centre, {0.0F, 0.0F}, {540.0F, 260.0F}, false);
  labelAt(purchase, "ModePurchaseText", "Unlock this mode?", Centre, {0.0F, 40.0F});
  bindClick(buttonAt(purchase, "ModeYes", "Yes", Bottom, {-110.0F, 45.0F}, SmallButton), modes, "YesClick");
  bindClick(buttonAt(purchase, "ModeNo", "No", Bottom, {110.0F, 45.0F}, SmallButton), modes, "NoClick");
  modes.PurchaseDialog = purchase.handle();
  rw::GameObject& noCoins = box(screen, "ModeNotCoinsDialog", Centre, {0.0F, 0.0F}, {520.0F, 240.0F}, false);
  labelAt(noCoins, "ModeNotCoinsText", "Not enough coins.", Centre, {0.0F, 40.0F});
  bindClick(buttonAt(noCoins, "ModeOk", "OK", Bottom, {0.0F, 45.0F}, SmallButton), modes, "OkClick");
  modes.NotCoinsDialog = noCoins.handle();
}

void screenButtons(rw::Scene& scene, LevelSelectionBuild& build) {
  rw::GameObject& screen = *build.screen;
  SelectionSceneButtons& buttons = *build.buttons;
  rw::ui::Button& play = buttonAt(screen, "LSPlayButton", "Play", BottomRight, {-150.0F, 130.0F});
  // The level buttons play the task levels, even after a parking challenge was played last.
  play.onClick.add([&prefs = scene.engine().prefs()] { choosePlayMode(prefs, PlayMode::Tasks); });
  bindClick(play, buttons, "NextButtonPressed");
  bindClick(buttonAt(screen, "LSProductsButton", "Shop", BottomRight, {-150.0F, 60.0F}), buttons,
            "ProductsPurchaseButtonPressed");
  bindClick(buttonAt(screen, "LSBackButton", "Back", TopLeft, {100.0F, -36.0F}, SmallButton), buttons,
            "BackButtonPress");
  scene.create("BackKeyHandler").addComponent<SelectionScreenBackHandler>();
}

}  // namespace

std::vector<rw::SceneBuildStep> levelSelectionSteps() {
  auto build = std::make_shared<LevelSelectionBuild>();
  return {
      [build](rw::Scene& scene) {
        *build = LevelSelectionBuild{};
        levelButtons(scene, *build);
      },
      [build](rw::Scene& scene) {
        modeCards(scene, *build);
        screenButtons(scene, *build);
        if (adFramework(scene.engine()) != nullptr) {
          placeAdFramework(scene);
        }
        placeSceneAds(scene, AdScene::LevelSelection);
        *build = LevelSelectionBuild{};
      },
  };
}

}  // namespace ringway::content
