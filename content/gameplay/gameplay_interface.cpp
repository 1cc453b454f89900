/*
 * Builds the screen layer of a task level: the controller with its timer, the HUD, the objective
 * panel, the pause and result screens, the gift cards and the brief blackout. Controller and
 * screens handler come first, because the buttons made later are bound to their handles.
 * Result-screen buttons reach their operation through component and method names given as text,
 * most others through member pointers. The interface has to exist before the levels are built,
 * since those look up "GameController" and "BlackOut" by name and are left unlinked when they find
 * nothing. The screen and exit-dialog builders also serve the parking interface.
 */
#include <string>

#include "content/gameplay/gameplay_parts.hpp"
#include "content/widgets.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/driving/gameplay_screens_handler.hpp"
#include "game/effects/star_fx_controller.hpp"
#include "game/interface/flash_fade.hpp"
#include "game/interface/level_coins_earned.hpp"
#include "game/menus/black_out.hpp"
#include "game/products/random_card_gift_generator.hpp"
#include "game/shell/auto_hide.hpp"
#include "game/shell/exit_dialog_handlers.hpp"
#include "game/shell/game_play_scene_back_handler.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "game/tasks/road_respawn.hpp"
#include "game/tasks/task_timer.hpp"

namespace ringway::content::gameplay {

namespace {

/// The icon each result-screen button carries, by its caption.
std::string buttonIcon(const std::string& caption) {
  if (caption == "Resume") {
    return "ui/icons/play";
  }
  if (caption == "Restart") {
    return "ui/icons/reset";
  }
  if (caption == "Next") {
    return "ui/icons/play";
  }
  // "Home" ends up here, and so does a caption with no branch above, so a new kind of button shows
  // the back icon until it gets its own case.
  return "ui/icons/back";
}

}  // namespace

// Each entry of `buttons` pairs a caption with the name of an operation on the
// GameplayScreensHandler component behind `handler`. The name is plain text, so the compiler does
// not catch a misspelling. The caption also names the button object ("Next" becomes "NextButton"),
// which callers use to find it again, so captions should differ within one screen. The panel is
// not hidden here; a caller that wants it off does that itself.
rw::GameObject& screen(rw::GameObject& canvasRoot, const std::string& name, const std::string& title,
                       const rw::ObjectHandle& handler,
                       const std::vector<std::pair<std::string, std::string>>& buttons) {
  rw::GameObject& panel = canvasRoot.scene().create(name, &canvasRoot);
  fill(panel);
  // Modal: drawn over the HUD and the hints on a dimmed screen, and the only thing touches reach.
  modal(panel);
  rw::GameObject& frame = canvasRoot.scene().create("Frame", &panel);
  place(frame, {0.5F, 0.5F}, {0.0F, 0.0F}, {860.0F, 480.0F});
  image(frame, "Background", "panel").type = rw::ui::ImageType::Sliced;
  rw::ui::Text& heading = content::title(panel, "Title", title);
  place(heading.gameObject(), {0.5F, 0.5F}, {0.0F, 170.0F}, {700.0F, 80.0F});
  // Centres the row: buttons stand 260 apart, so the first is half the total span to the left.
  // Three buttons land at -260, 0 and 260, two at -130 and 130; at 230 wide they keep a gap of 30.
  float x = -static_cast<float>(buttons.size() - 1) * 130.0F;
  for (const auto& [caption, operation] : buttons) {
    rw::ui::Button& control = button(panel, caption + "Button", caption);
    place(control.gameObject(), {0.5F, 0.5F}, {x, -160.0F}, {230.0F, 76.0F});
    // The caption moves right to make room for the icon: on a 230 wide button the icon covers 18
    // to 62 from the left edge and the caption 66 to 216.
    if (rw::GameObject* text = control.gameObject().findChild("Caption")) {
      place(*text, {0.5F, 0.5F}, {26.0F, 0.0F}, {150.0F, 60.0F});
    }
    rw::ui::Image& picture = image(control.gameObject(), "Icon", buttonIcon(caption));
    place(picture.gameObject(), {0.0F, 0.5F}, {40.0F, 0.0F}, {44.0F, 44.0F});
    // The icon lies on top of the button, so it must let touches through or a press on it would
    // miss the button.
    picture.raycastTarget = false;
    control.onClick.addCall(handler, "GameplayScreensHandler", operation);
    x += 260.0F;
  }
  return panel;
}

/// The coins this attempt earned, on a result screen: a coin and "+800".
void coinsEarnedRow(rw::GameObject& resultScreen, LevelCoinsEarned& earned) {
  rw::GameObject& row = resultScreen.scene().create("CoinsEarned", &resultScreen);
  place(row, {0.5F, 0.5F}, {0.0F, -55.0F}, {320.0F, 60.0F});
  rw::ui::Image& coin = image(row, "Icon", "ui/icons/coin");
  place(coin.gameObject(), {0.5F, 0.5F}, {-70.0F, 0.0F}, {48.0F, 48.0F});
  rw::ui::Text& amount = label(row, "Amount", "+0");
  place(amount.gameObject(), {0.5F, 0.5F}, {30.0F, 0.0F}, {160.0F, 56.0F});
  amount.fontSize = 40.0F;
  // Each result screen adds its own label to the one shared component, so the amount can be
  // written to all of them from a single place.
  earned.texts.push_back(amount.handleAs<rw::ui::Text>());
}

// Returns a recipe, not a dialog: nothing is created until the template is run, and each run makes
// a new dialog. It captures nothing, so it can be stored for as long as needed.
rw::Template exitDialogTemplate() {
  return [](rw::Scene& scene, rw::GameObject* parent) -> rw::GameObject& {
    // Without a given parent the dialog goes under the object named "Canvas"; if that is not found
    // either, it is created with a null parent.
    rw::GameObject* canvasRoot = parent != nullptr ? parent : scene.findAny("Canvas");
    rw::GameObject& dialog = scene.create("ExitDialog", canvasRoot);
    fill(dialog);
    modal(dialog);
    rw::GameObject& frame = scene.create("Frame", &dialog);
    place(frame, {0.5F, 0.5F}, {0.0F, 10.0F}, {700.0F, 320.0F});
    image(frame, "Background", "panel").type = rw::ui::ImageType::Sliced;
    place(label(dialog, "Question", "Leave this level?").gameObject(), {0.5F, 0.5F}, {0, 80}, {600, 80});
    auto& handler = dialog.addComponent<ExitButtonGameplayHandler>();
    // The answer handler sits on the dialog itself, so both buttons call back into their own
    // dialog and not into a shared object.
    const rw::ObjectHandle self = handler.gameObject().handle();
    rw::ui::Button& yes = button(dialog, "YesButton", "Yes");
    place(yes.gameObject(), {0.5F, 0.5F}, {-130, -60}, {220, 70});
    yes.onClick.addCall<ExitButtonGameplayHandler>(self, &ExitButtonGameplayHandler::ExitGameplayYesPressed);
    rw::ui::Button& no = button(dialog, "NoButton", "No");
    place(no.gameObject(), {0.5F, 0.5F}, {130, -60}, {220, 70});
    no.onClick.addCall<ExitButtonGameplayHandler>(self, &ExitButtonGameplayHandler::ExitGameplayNoPressed);
    return dialog;
  };
}

namespace {

/// The level-complete screen's rating: three stars revealed one after another. How many show is
/// set when the finish is reached (from the time left); until then a finish earns one.
void buildResultStars(rw::GameObject& completeScreen) {
  rw::GameObject& row = completeScreen.scene().create("ResultStars", &completeScreen);
  place(row, {0.5F, 0.5F}, {0.0F, 60.0F}, {360.0F, 90.0F});
  auto& reveal = row.addComponent<starFxController>();
  reveal.ea = 1;
  reveal.delay = 0.4F;
  // The spacing is laid out for three stars, at -110, 0 and 110; another count would push the row
  // off centre.
  for (int i = 0; i < starFxController::StarsHidden; ++i) {
    rw::ui::Image& star = image(row, "Star" + std::to_string(i + 1), "effects/star");
    place(star.gameObject(), {0.5F, 0.5F}, {-110.0F + 110.0F * static_cast<float>(i), 0.0F}, {90.0F, 90.0F});
    // Stars start hidden and are listed from left to right, so the order in `starFX` is also their
    // order on screen.
    star.gameObject().setActive(false);
    reveal.starFX.push_back(star.gameObject().handle());
  }
}

/// After every fifth level the player first picks one of three cards for a gift.
void buildCardGiftScreen(rw::Scene& scene, rw::GameObject& ui, rw::GameObject& screensObject) {
  auto* handler = screensObject.getComponent<GameplayScreensHandler>();
  rw::GameObject& panel = scene.create("RandomCardScreen", &ui);
  fill(panel);
  modal(panel);
  place(label(panel, "Title", "Pick a card!").gameObject(), {0.5F, 0.5F}, {0.0F, 220.0F}, {600.0F, 80.0F});
  auto& cards = panel.addComponent<RandomCardGiftGenerator>();
  // Tiers from the first levels to the last: bigger gifts further on.
  cards.Tiers = {{{0}, {1}, {200, 300}, 0, true, true, true},
                 {{0, 1}, {2, 3}, {400, 600}, 1, true, true, true},
                 {{1}, {5, 8}, {800, 1200}, 2, true, true, true}};
  const rw::ObjectHandle self = panel.handle();
  for (int i = 0; i < 3; ++i) {
    rw::ui::Button& card = button(panel, "Card" + std::to_string(i + 1), "?");
    place(card.gameObject(), {0.5F, 0.5F}, {-260.0F + 260.0F * static_cast<float>(i), 20.0F},
          {200.0F, 280.0F});
    // All three cards are bound to the same operation, and the binding does not say which card was
    // pressed.
    card.onClick.addCall<RandomCardGiftGenerator>(self,
                                                  &RandomCardGiftGenerator::GiveRandomGiftWithSelectedLevel);
    cards.Buttons.push_back(card.gameObject().handle());
  }
  place(label(panel, "RandomCardResult", "").gameObject(), {0.5F, 0.5F}, {0.0F, -170.0F}, {900.0F, 60.0F});
  rw::ui::Button& done = button(panel, "DoneButton", "Done");
  place(done.gameObject(), {0.5F, 0.5F}, {0.0F, -260.0F}, {220.0F, 70.0F});
  done.onClick.addCall<RandomCardGiftGenerator>(self, &RandomCardGiftGenerator::GiftMessage);
  cards.DoneButton = done.gameObject().handle();
  // Receiver and operation name together say where the gift screen reports back to. The name is
  // text, so renaming the handler's operation means changing it here too.
  cards.ObjectToRecieveMessageAfterGiftRecieve = screensObject.handle();
  cards.Message = "GiftDidGivenNonStatic";
  panel.setActive(false);
  if (handler != nullptr) {
    handler->RandomCardScreen = panel.handle();
    const int level = scene.engine().prefs().getInt(keys::SelectedLevel);
    // The stored level counts from 0: 4 is the fifth level and (4 + 1) % 5 is 0, so the cards are
    // due, while 5 gives 1 and they are not. The selection is read once, while the interface is
    // built.
    handler->GiveCardOnLevelComplete = (level + 1) % 5 == 0;
  }
}

}  // namespace

// The order matters: `buildHud`, the result screens and the card screen all take handles or
// references to objects made above them.
void buildInterface(rw::Scene& scene) {
  rw::GameObject& controllerObject = scene.create("GameController");
  auto& controller = controllerObject.addComponent<GameTasksController>();
  auto& timer = controllerObject.addComponent<TaskTimer>();
  // Controller and timer hold each other by handle, so both components must exist before either
  // link is set.
  timer.gController = controller.handleAs<GameTasksController>();
  controller.TimeController = timer.handleAs<TaskTimer>();
  const rw::ObjectHandle controllerHandle = controllerObject.handle();

  rw::GameObject& screensObject = scene.create("ScreensHandler");
  screensObject.addComponent<GameplayScreensHandler>();
  const rw::ObjectHandle screens = screensObject.handle();
  auto& back = scene.create("BackHandler").addComponent<GamePlaySceneBackHandler>();
  // Only the template is stored, so no exit dialog exists in the scene until one is asked for.
  back.dialog.ExitDialogue = exitDialogTemplate();

  rw::GameObject& ui = canvas(scene);
  rw::GameObject& hud = scene.create("HUD", &ui);
  fill(hud);
  controllerObject.addComponent<RoadRespawn>();
  buildHud(scene, hud, {&controller, &timer, screens, controllerHandle});

  rw::GameObject& objective = scene.create("ObjectivePanel", &ui);
  // High on the screen, over the sky: the car and the road ahead stay in view.
  place(objective, {0.5F, 1.0F}, {0.0F, -168.0F}, {900.0F, 84.0F});
  image(objective, "Background", "panel").type = rw::ui::ImageType::Sliced;
  rw::ui::Text& objectiveText = label(objective, "ObjectiveText", "Pass every ring, then reach the finish!");
  place(objectiveText.gameObject(), {0.5F, 0.5F}, {-90.0F, 0.0F}, {690.0F, 76.0F});
  controller.ObjectiveText = objectiveText.handleAs<rw::ui::Text>();
  rw::ui::Button& ok = button(objective, "OkButton", "OK");
  place(ok.gameObject(), {1.0F, 0.5F}, {-95.0F, 0.0F}, {160.0F, 58.0F});
  ok.onClick.addCall<GameTasksController>(controllerHandle, &GameTasksController::CloseObjective);
  // Hidden until needed: the start line of a level triggers `initObjective` on the controller, and
  // OK calls `CloseObjective`.
  objective.setActive(false);
  controller.ObjectiveScreen = objective.handle();

  rw::GameObject& paused = screen(ui, "PauseScreen", "Paused", screens,
                                  {{"Resume", "ResumeButtonPressed"},
                                   {"Restart", "RestartButtonPressed"},
                                   {"Home", "HomeButtonPressed"}});
  rw::ui::Text& keys =
      label(paused, "KeyGuide",
            "Arrows/WASD drive  |  Space brake  |  N nitro  |  R back to road  |  P pause  |  Esc menu");
  place(keys.gameObject(), {0.5F, 0.5F}, {0.0F, 20.0F}, {800.0F, 50.0F});
  keys.fontSize = 22.0F;
  // One component serves the complete, failed and time-up screens, so it has to be added before
  // their coin rows, which register with it.
  auto& earned = hud.addComponent<LevelCoinsEarned>();
  rw::GameObject& complete = screen(ui, "GameCompleteScreen", "Level Complete!", screens,
                                    {{"Next", "NextLevelButtonPressed"},
                                     {"Restart", "RestartButtonPressed"},
                                     {"Home", "HomeButtonPressed"}});
  buildResultStars(complete);
  coinsEarnedRow(complete, earned);
  coinsEarnedRow(screen(ui, "GameFailScreen", "Level Failed", screens,
                        {{"Restart", "RestartButtonPressed"}, {"Home", "HomeButtonPressed"}}),
                 earned);
  rw::GameObject& timeUp = screen(ui, "TimeUpScreen", "Time's Up!", screens,
                                  {{"Restart", "RestartButtonPressed"}, {"Home", "HomeButtonPressed"}});
  coinsEarnedRow(timeUp, earned);
  timeUp.setActive(false);
  controller.timeUpScreen = timeUp.handle();
  // The task level shows its failure on the result handler's failed screen (found there by name).
  if (rw::GameObject* failed = scene.findAny("GameFailScreen")) {
    controller.GameFailedScreen = failed->handle();
  }

  // Has to follow the creation of the screens handler: the card screen links itself to that
  // component and skips the link if it is absent.
  buildCardGiftScreen(scene, ui, screensObject);

  rw::GameObject& blackOut = scene.create("BlackOut", &ui);
  fill(blackOut);
  image(blackOut, "Black", "black").color = {0.0F, 0.0F, 0.0F, 1.0F};
  // Not touchable, and a quick dip rather than a black frame.
  rw::ui::UIGroup& dip = group(blackOut, 0.55F);
  dip.blocksRaycasts = false;
  blackOut.addComponent<FlashFade>();
  blackOut.addComponent<BlackOut>();
  // After a quarter of a second the hide operation is called by component and method name, both as
  // text, so they must match the BlackOut component added above.
  auto& hide = blackOut.addComponent<AutoHide>();
  hide.seconds = 0.25F;
  hide.hideType = "BlackOut";
  hide.hideOperation = "HideBO";
  // Switched off only after its components are set up. The ring chain of each level later finds
  // this object by its name.
  blackOut.setActive(false);
  controller.BlackOut = blackOut.handle();
}

}  // namespace ringway::content::gameplay
