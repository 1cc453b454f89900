/*
 * Builds the level selection scene in two steps that share one set of handles. The first step
 * makes the screen, its button controller, the chosen-level label and two alternative grids of
 * level buttons. The second adds the parking challenge cards, the play, shop and back buttons, the
 * ads and the effects, all of which need the screen from the first. Game logic stays in the
 * controllers: the code here creates widgets, hands them over as handles and binds clicks to
 * controller methods by name.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "content/ad_placements.hpp"
#include "content/menu_scenes/menu_icons.hpp"
#include "content/menu_scenes/menu_layout.hpp"
#include "content/menu_scenes/menu_scenes.hpp"
#include "content/menu_scenes/menu_style.hpp"
#include "content/menu_scenes/screen_marks.hpp"
#include "content/menu_scenes/selection_effects.hpp"
#include "content/scene_sounds.hpp"
#include "engine/core/engine.hpp"
#include "game/ads/ad_framework.hpp"
#include "game/ads/place_ad_framework.hpp"
#include "game/driving/parking_challenge_button.hpp"
#include "game/driving/play_mode.hpp"
#include "game/menu_kit/lock_controller.hpp"
#include "game/menus/level_selection_button.hpp"
#include "game/menus/mode_selection_controller.hpp"
#include "game/menus/selection_scene_buttons.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_back_handlers.hpp"

namespace ringway::content {
namespace {

using namespace menu;  // NOLINT(google-build-using-namespace): the screen builders' vocabulary

// Filled by levelButtons and read by the functions after it; it holds handles, not owned objects,
// so clearing it leaves the scene as built.
struct LevelSelectionBuild {
  rw::Handle<SelectionSceneButtons> buttons;
  rw::ObjectHandle screen;
  rw::Handle<rw::ui::Text> chosen;
};

/// Under a level button's number: the level's best stars, shown while the level is open.
void levelStars(rw::GameObject& button, int levelNumber, rw::GameObject& padlock) {
  // The row is 3.3 sides wide, so dividing the button's width by 3.6 keeps it inside the edges.
  // Both grids reach the cap: 100 / 3.6 is 27.8 and 78 / 3.6 is 21.7, so their stars are 20 across
  // in a row of 66.
  const glm::vec2 size = button.getComponent<rw::ui::RectTransform>()->sizeDelta;
  const float side = std::min(size.x / 3.6F, 20.0F);
  rw::GameObject& row = area(button, "Stars", Bottom, {0.0F, side * 0.5F + 6.0F}, {side * 3.3F, side});
  auto& view = row.addComponent<LevelStarsView>();
  view.LevelNumber = levelNumber;
  view.FullStar = icons::icon(icons::Star);
  view.EmptyStar = icons::icon(icons::StarEmpty);
  for (int i = 0; i < keys::MaxLevelStars; ++i) {
    // Offset i - 1 centres a row of three: with a side of 20 the stars sit at x = -22, 0 and 22.
    rw::ui::Image& star = imageAt(row, "Star" + std::to_string(i + 1), view.EmptyStar, Centre,
                                  {side * 1.1F * static_cast<float>(i - 1), 0.0F}, {side, side});
    // The star lies on top of the button, so it must not take the click meant for the level.
    star.raycastTarget = false;
    view.Stars.push_back(handleOf(star));
  }
  // The row follows the padlock's visibility, so the level's lock state needs no second check
  // here.
  auto& shown = button.addComponent<ShownWhileHidden>();
  shown.Watched = padlock.handle();
  shown.Shown = row.handle();
}

/// One style group of the 50 level buttons: a grid of `columns`, each button named `prefix` + its
/// level number (from 1) and passing its 0-based index. The number sits in the upper part of the
/// button, the stars in the lower.
rw::GameObject& styleGroup(LevelSelectionBuild& build, const std::string& name, const std::string& prefix,
                           int columns, glm::vec2 buttonSize) {
  rw::GameObject& group = area(*build.screen, name, Centre, {0.0F, 55.0F}, {1180.0F, 420.0F}, false);
  // Rounds up so that a part-filled last row gets its space: 50 levels in 13 columns give (50 +
  // 12) / 13 = 4 rows, the last holding 11 buttons.
  const int rows = (SelectionSceneButtons::LevelCount + columns - 1) / columns;
  // The steps must stay larger than the buttons or neighbours overlap: 10 columns give cells of
  // 116 by 82 for buttons of 100 by 74, and 13 columns give about 89 by 102 for 78 by 92.
  const float stepX = 1160.0F / static_cast<float>(columns);
  const float stepY = 410.0F / static_cast<float>(rows);
  for (int j = 0; j < SelectionSceneButtons::LevelCount; ++j) {
    const int column = j % columns;
    const int row = j / columns;
    // The half steps aim at cell centres, and y falls as the row grows. With 10 columns level 1
    // lands at (-522, 164) and level 50 at (522, -164).
    const glm::vec2 at{-580.0F + stepX * (static_cast<float>(column) + 0.5F),
                       205.0F - stepY * (static_cast<float>(row) + 0.5F)};
    rw::ui::Button& b =
        buttonAt(group, prefix + std::to_string(j + 1), std::to_string(j + 1), Centre, at, buttonSize);
    auto& level = b.gameObject().addComponent<LevelSelectionButton>();
    // Relies on buttonAt having named its text child "Caption"; the mode cards look theirs up the
    // same way.
    rw::GameObject& caption = *b.gameObject().findChild("Caption");
    place(caption, Top, {0.0F, -buttonSize.y * 0.36F}, {buttonSize.x - 8.0F, buttonSize.y * 0.5F});
    level.t = textOf(*caption.getComponent<rw::ui::Text>());
    const float side = std::min(buttonSize.y * 0.3F, 22.0F);
    rw::GameObject& padlock = imageAt(b.gameObject(), "Padlock", sprites::Padlock, TopRight,
                                      {-side * 0.5F - 3.0F, -side * 0.5F - 3.0F}, {side, side})
                                  .gameObject();
    padlock.getComponent<rw::ui::Image>()->raycastTarget = false;
    level.Lock = padlock.handle();
    levelStars(b.gameObject(), j + 1, padlock);
    // The controller receives the 0-based index while the button, its stars and the chosen-level
    // text use j + 1, so level 1 passes 0.
    bindClick(b, *build.buttons, "LevelDidSelected", {std::int64_t{j}});
    // The handle is copied into the listener because clicks come after the build struct has been
    // cleared; a reference to the struct would not do. The check covers a label that no longer
    // exists.
    b.onClick.add([chosen = build.chosen, j] {
      if (rw::ui::Text* text = chosen.get()) {
        text->text = "Level " + std::to_string(j + 1);
      }
    });
  }
  return group;
}

// The order matters: styleGroup reads the screen, the controller and the chosen-level label from
// the build struct, so all three are set before the grids are made.
void levelButtons(rw::Scene& scene, LevelSelectionBuild& build) {
  rw::GameObject& ui = canvas(scene);
  rw::GameObject& screen = screenPanel(ui, "LevelSelectionScreen", true);
  build.screen = screen.handle();
  auto& buttons = scene.create("SelectionSceneButtons").addComponent<SelectionSceneButtons>();
  build.buttons = handleOf(buttons);
  // The header: back on the left, the one title, and the level that play will start on the
  // right (the first until another is picked, as play starts the first then).
  titleAt(screen, "Title", "Select Level", Top, {0.0F, -40.0F}, {480.0F, 56.0F});
  rw::GameObject& chosen = solidBox(screen, "ChosenLevel", TopRight, {-150.0F, -40.0F}, {240.0F, 52.0F});
  iconAt(chosen, "ChosenLevelIcon", "flag", Left, {30.0F, 0.0F}, {32.0F, 32.0F});
  // Each level button copies this handle when it is created; setting it after the grids would
  // leave their listeners with an empty one.
  build.chosen =
      textOf(labelAt(chosen, "ChosenLevelText", "Level 1", Centre, {20.0F, 0.0F}, {180.0F, 40.0F}));
  // Two styles: a grid of large buttons and a denser one of small buttons.
  buttons.LevelButtonStyleParents = {
      styleGroup(build, "SimpleLevelButtons", "SimpleLevel", 10, {100.0F, 74.0F}).handle(),
      styleGroup(build, "ScrollableLevelButtons", "ScrollLevel", 13, {78.0F, 92.0F}).handle(),
  };
}

// Each card carries both a lock and a challenge, and the mode controller handles selection and the
// two purchase dialogs.
void modeCards(rw::Scene& scene, LevelSelectionBuild& build) {
  rw::GameObject& screen = *build.screen;
  rw::GameObject& cards = area(screen, "ModeCards", Bottom, {-200.0F, 130.0F}, {760.0F, 120.0F});
  auto& modes = scene.create("ModeSelectionController").addComponent<ModeSelectionController>();
  struct Card {
    const char* caption;
    int price;
  };
  // An entry's position serves as mode number, lock id and challenge number at once, so reordering
  // the entries gives a card another one's lock and challenge.
  static constexpr Card Cards[] = {
      {"Parking: Lane", 0}, {"Parking: Corner", 3000}, {"Parking: Chicane", 8000}};
  for (int i = 0; i < 3; ++i) {
    // Centres at x = -250, 0 and 250 with cards 230 wide leave gaps of 20 inside the 760 wide
    // area.
    rw::ui::Button& card = buttonAt(cards, "ModeCard" + std::to_string(i), Cards[i].caption, Centre,
                                    {-250.0F + 250.0F * static_cast<float>(i), 0.0F}, {230.0F, 100.0F});
    // The name above, the saving toward the price below with its coin.
    rw::GameObject& caption = *card.gameObject().findChild("Caption");
    place(caption, Centre, {0.0F, 16.0F}, {180.0F, 40.0F});
    caption.getComponent<rw::ui::Text>()->fontSize = 20.0F;
    rw::GameObject& hover =
        highlightAt(card.gameObject(), "Hover", sprites::Highlight, Bottom, {0.0F, -5.0F}, {210.0F, 8.0F})
            .gameObject();
    hover.setActive(false);
    rw::GameObject& padlock = lockMarks(card.gameObject(), 26.0F, {8.0F, 8.0F});
    rw::ui::Text& progress =
        amountAt(card.gameObject(), "Progress", icons::Coin, Bottom, {0.0F, 24.0F}, {170.0F, 30.0F});
    // The label starts blank and is handed to the lock below as its price text.
    progress.text.clear();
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
    // Appended in card order, so that index i here matches the number the card passes to
    // SelectModeNum.
    modes.Modes.push_back(card.gameObject().handle());
  }
  bindClick(iconButtonAt(screen, "ModeBuyButton", "Unlock Mode", "lock_open", Bottom, {-200.0F, 45.0F},
                         {240.0F, 52.0F}),
            modes, "PurchaseHandler");

  rw::GameObject& purchase = *modalAt(screen, "ModePurchaseDialog", {540.0F, 260.0F}).frame;
  labelAt(purchase, "ModePurchaseText", "Unlock this mode?", Centre, {0.0F, 40.0F});
  bindClick(buttonAt(purchase, "ModeYes", "Yes", Bottom, {-110.0F, 45.0F}, SmallButton), modes, "YesClick");
  bindClick(buttonAt(purchase, "ModeNo", "No", Bottom, {110.0F, 45.0F}, SmallButton), modes, "NoClick");
  // The controller gets the frame's parent rather than the frame, so that it switches the whole
  // modal and not just the box inside it.
  modes.PurchaseDialog = purchase.parent();
  rw::GameObject& noCoins = *modalAt(screen, "ModeNotCoinsDialog", {520.0F, 240.0F}).frame;
  labelAt(noCoins, "ModeNotCoinsText", "Not enough coins.", Centre, {0.0F, 40.0F});
  bindClick(buttonAt(noCoins, "ModeOk", "OK", Bottom, {0.0F, 45.0F}, SmallButton), modes, "OkClick");
  modes.NotCoinsDialog = noCoins.parent();
}

// Needs the screen and the controller left in the build struct by levelButtons.
void screenButtons(rw::Scene& scene, LevelSelectionBuild& build) {
  rw::GameObject& screen = *build.screen;
  SelectionSceneButtons& buttons = *build.buttons;
  rw::ui::Button& play =
      iconButtonAt(screen, "LSPlayButton", "Play", "play", BottomRight, {-160.0F, 135.0F}, {260.0F, 72.0F});
  mainAction(play);
  // The level buttons play the task levels, even after a parking challenge was played last.
  play.onClick.add([&prefs = scene.engine().prefs()] { choosePlayMode(prefs, PlayMode::Tasks); });
  // Bound after the listener that stores the task mode, so that the mode is already chosen when
  // the controller handles the press.
  bindClick(play, buttons, "NextButtonPressed");
  bindClick(iconButtonAt(screen, "LSProductsButton", "Shop", "cart", BottomRight, {-160.0F, 55.0F},
                         {220.0F, 52.0F}),
            buttons, "ProductsPurchaseButtonPressed");
  bindClick(iconButtonAt(screen, "LSBackButton", "Back", "back", TopLeft, {100.0F, -40.0F}, SmallButton),
            buttons, "BackButtonPress");
  scene.create("BackKeyHandler").addComponent<SelectionScreenBackHandler>();
  addMenuSounds(scene);
}

}  // namespace

// Both lambdas share ownership of the build struct, which keeps it alive between the steps. The
// first resets it, so a repeated build does not start with handles from an earlier scene, and the
// second clears it once the last reader is done.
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
        // The framework object is placed just when the engine has an ad framework, whereas the
        // scene's ad placements are requested either way.
        if (adFramework(scene.engine()) != nullptr) {
          placeAdFramework(scene);
        }
        placeSceneAds(scene, AdScene::LevelSelection);
        // Comes last so that the widgets of both steps exist by then.
        placeSelectionEffects(scene);
        *build = LevelSelectionBuild{};
      },
  };
}

}  // namespace ringway::content
