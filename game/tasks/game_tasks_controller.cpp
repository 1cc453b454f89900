/*
 * Runs one driving level: it takes the level and vehicle from the preferences, starts the
 * countdown, drives the objective, ring and nitro displays and handles the ending. The level must
 * be chosen before the vehicle, which is placed at that level's start position. Coins gather in
 * TotalScore, which update writes to the store; writtenTotal remembers the last value written, so
 * changes made elsewhere can be told from the level's own. Completion and failure both wait
 * through invoke before the final step follows.
 */
#include "game/tasks/game_tasks_controller.hpp"

#include <algorithm>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/ui/button.hpp"
#include "game/driving/vehicle_effect.hpp"
#include "game/interface/object_switch.hpp"
#include "game/menu_kit/menu_objects.hpp"
#include "game/products/product_delivery.hpp"
#include "game/shell/level_stars.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/static_calls.hpp"
#include "game/tasks/task_timer.hpp"

namespace ringway {
namespace {

/// Five minutes in the countdown's sixtieths of a second.
constexpr float LevelTime = 18000.0F;

// Does nothing when the handle yields null, so a scene can do without any of these texts.
void setText(const rw::Handle<rw::ui::Text>& text, std::string value) {
  if (rw::ui::Text* t = text.get()) {
    t->text = std::move(value);
  }
}

}  // namespace

rw::Handle<GameTasksController> GameTasksController::Instance;

void GameTasksController::describe(rw::TypeBuilder<GameTasksController>& type) {
  type.op("initLevels", &GameTasksController::initLevels)
      .op("initVehicle", &GameTasksController::initVehicle)
      .op("initTimer", &GameTasksController::initTimer)
      .op("initObjective", &GameTasksController::initObjective)
      .op("showObjective", &GameTasksController::showObjective)
      .op("showInfo", &GameTasksController::showInfo)
      .op("hideObjective", &GameTasksController::hideObjective)
      .op("CloseObjective", &GameTasksController::CloseObjective)
      .op("IncreamentScore", &GameTasksController::IncreamentScore)
      .op("showTotalRingsCount", &GameTasksController::showTotalRingsCount)
      .op("showCurrentRingsCount", &GameTasksController::showCurrentRingsCount)
      .op("NitroPickUp", &GameTasksController::NitroPickUp)
      .op("CloseNitro", &GameTasksController::CloseNitro)
      .op("ResetCar", &GameTasksController::ResetCar)
      .op("StopBlinking", &GameTasksController::StopBlinking)
      .op("timeUp", &GameTasksController::timeUp)
      .op("GameComplete", &GameTasksController::GameComplete)
      .op("GameCompleteNow", &GameTasksController::GameCompleteNow)
      .op("GameFailed", &GameTasksController::GameFailed)
      .op("GameFailedNow", &GameTasksController::GameFailedNow);
}

void GameTasksController::awake() {
  Instance = handleAs<GameTasksController>();
}

void GameTasksController::onDestroy() {
  // Only the registered controller clears the handle; if another one's awake has replaced it in
  // the meantime, that one stays registered.
  if (Instance.get() == this) {
    Instance = {};
  }
}

void GameTasksController::start() {
  rw::PreferenceStore& prefs = engine().prefs();
  levelNo = prefs.getInt(keys::SelectedLevel);
  vehicleNo = prefs.getInt(keys::SelectedVehicleNum);
  TotalScore = prefs.getInt(keys::TotalCoins);
  // Starting equal to the stored value keeps the first update from taking the whole balance for a
  // change made elsewhere.
  writtenTotal = TotalScore;
  setText(TotalScoreText, std::to_string(TotalScore));
  initLevels();
  initVehicle();
  initTimer();
  // Products bought in the shop come into play here: a nitro charge fills the nitro at once, and
  // a waiting ring-coin doubler is used up by this level.
  ringCoinMultiplier = takeRingCoinMultiplier(engine());
  if (useNitroCharge(engine())) {
    NitroPickUp();
  }
}

void GameTasksController::update() {
  rw::PreferenceStore& prefs = engine().prefs();
  const int stored = prefs.getInt(keys::TotalCoins);
  // Only the outside difference is added, so both sides' changes survive. With writtenTotal 100,
  // TotalScore 130 after 30 collected coins and 50 stored after a purchase elsewhere, the
  // difference is -50 and the new total 80. It is computed in 64 bits because two ints can lie
  // further apart than an int can hold.
  if (stored != writtenTotal) {
    // Coins added or spent elsewhere since the last frame join the level's running total.
    TotalScore = addCoins(TotalScore, static_cast<int>(std::clamp<std::int64_t>(
                                          std::int64_t{stored} - writtenTotal,
                                          std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
  }
  prefs.setInt(keys::TotalCoins, TotalScore);
  // Must match what was just stored, or the next frame would count the level's own coins a second
  // time as an outside change.
  writtenTotal = TotalScore;
  setText(TotalScoreText, std::to_string(TotalScore));
}

void GameTasksController::initLevels() {
  // Cleared first, so a level number outside the list leaves no earlier choice behind; initVehicle
  // and GameComplete test for this before they index levelsInfo.
  selectedLevelInfo.reset();
  for (std::size_t i = 0; i < levelsInfo.size(); ++i) {
    const bool chosen = static_cast<int>(i) == levelNo;
    setActive(levelsInfo[i].levelObject, chosen);
    if (chosen) {
      selectedLevelInfo = i;
    }
  }
  if (!selectedLevelInfo) {
    // A level number the scene does not have: nothing to drive, but nothing breaks either.
    engine().log().error("Task level " + std::to_string(levelNo) + " is not one of the " +
                         std::to_string(levelsInfo.size()) + " levels of this scene");
  }
}

// Only the chosen vehicle is touched; the others stay as the scene has them. It is activated
// before the start position is looked up, so without one it still appears, at the place the scene
// gave it.
void GameTasksController::initVehicle() {
  for (std::size_t i = 0; i < vehicles.size(); ++i) {
    if (static_cast<int>(i) != vehicleNo) {
      continue;
    }
    selectedVehicle = vehicles[i];
    rw::GameObject* vehicle = selectedVehicle.get();
    if (vehicle == nullptr) {
      continue;
    }
    vehicle->setActive(true);
    const rw::GameObject* pose = selectedLevelInfo ? levelsInfo[*selectedLevelInfo].playerPos.get() : nullptr;
    if (pose == nullptr) {
      engine().log().error("The vehicle cannot be placed: the chosen level has no start position");
      continue;
    }
    vehicle->transform().setPosition(pose->transform().position());
    vehicle->transform().setRotation(pose->transform().rotation());
  }
}

void GameTasksController::initTimer() {
  if (TaskTimer* timer = TimeController.get()) {
    timer->StartTimer(LevelTime);
  }
}

void GameTasksController::initObjective() {
  setActive(ObjectiveScreen, true);
  invoke(&GameTasksController::hideObjective, 10.0F);
}

void GameTasksController::showObjective(std::string Str) {
  setActive(ObjectiveScreen, true);
  setText(ObjectiveText, std::move(Str));
  invoke(&GameTasksController::hideObjective, 10.0F);
}

void GameTasksController::showInfo() {
  rw::GameObject* screen = ObjectiveScreen.get();
  // An objective already on screen is left alone, so its text is not cut short by this method's
  // shorter delay of 3 seconds.
  if (screen == nullptr || screen->activeSelf()) {
    return;
  }
  screen->setActive(true);
  invoke(&GameTasksController::hideObjective, 3.0F);
}

void GameTasksController::hideObjective() {
  // Normal speed returns with every hide, whether the player closes the screen or the delayed call
  // does.
  engine().setTimeScale(1.0F);
  setActive(ObjectiveScreen, false);
}

void GameTasksController::CloseObjective() {
  hideObjective();
}

void GameTasksController::IncreamentScore(int Score) {
  // Pays the score once per multiplier step: with a multiplier of 2, a Score of 10 adds 20. No
  // product is formed that could overflow before addCoins sees it. The store and the display
  // follow in the next update.
  for (int pay = 0; pay < ringCoinMultiplier; ++pay) {
    TotalScore = addCoins(TotalScore, Score);
  }
}

void GameTasksController::showTotalRingsCount(int count) {
  setText(TotalRingsText, "/  " + std::to_string(count));
}

void GameTasksController::showCurrentRingsCount(int count) {
  setText(CurrentRingText, std::to_string(count));
}

void GameTasksController::NitroPickUp() {
  if (rw::GameObject* button = NOS_Btn.get()) {
    if (auto* control = button->getComponent<rw::ui::Button>()) {
      control->interactable = true;
    }
  }
  setActive(NOS_Meter, true);
  if (rw::audio::AudioSource* sound = NitroSound.get()) {
    sound->play();
  }
  engine().log().error("NOS Enabled");
}

void GameTasksController::CloseNitro() {
  setActive(NOS_Btn, false);
  setActive(NOS_Meter, false);
  engine().log().error("NOS Disabled");
}

void GameTasksController::ResetCar() {
  rw::GameObject* vehicle = selectedVehicle.get();
  if (vehicle == nullptr) {
    return;
  }
  // glm::quat takes w first, so this is the identity rotation: the vehicle stands upright again
  // but also loses its heading.
  vehicle->transform().setRotation(glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
  const glm::vec3 p = vehicle->transform().position();
  // The shift starts from where the vehicle is now, not from the level's start position: (5, 0, 5)
  // becomes (6, 1, 4).
  vehicle->transform().setPosition({p.x + 1.0F, p.y + 1.0F, p.z - 1.0F});
}

void GameTasksController::StopBlinking() {
  if (rw::GameObject* vehicle = selectedVehicle.get()) {
    if (auto* effect = vehicle->getComponent<VehicleEffect>()) {
      effect->StopBlinking();
    }
  }
}

void GameTasksController::timeUp() {
  // Time nearly stops but is not zero: at this scale one game second takes 1000 real ones. In this
  // class hideObjective sets it back to 1.
  engine().setTimeScale(0.001F);
  setActive(timeUpScreen, true);
  callStatic(engine(), "AdInitializer", "ShowGameFaillScreenAdd");
}

void GameTasksController::GameComplete() {
  // Only the hand-over to the completion screen waits; the flag, stars and bonus below take effect
  // at once.
  invoke(&GameTasksController::GameCompleteNow, 2.0F);
  if (selectedLevelInfo) {
    setActive(levelsInfo[*selectedLevelInfo].Sparkles, true);
  }
  isGameOver = true;
  // The level selection shows the best stars of every finished level.
  if (const TaskTimer* timer = TimeController.get()) {
    // levelNo counts from 0 and the star keys from 1, so the first level is recorded as level 1.
    // Without a timer there is no time left to judge by, and no stars are recorded.
    recordLevelStars(engine().prefs(), levelNo + 1, starsForTimeLeft(timer->CurrentTime, LevelTime));
  }
  // Added directly rather than through IncreamentScore, so a ring-coin doubler does not double the
  // bonus.
  TotalScore = addCoins(TotalScore, CompletionBonus);
}

void GameTasksController::GameCompleteNow() {
  callStatic(engine(), "GameplayScreensHandler", "LevelDidCompleted");
}

void GameTasksController::GameFailed() {
  // GameComplete sets this flag at once, so a failure reported during its two-second wait can no
  // longer turn a won level into a lost one.
  if (isGameOver) {
    engine().log().error(">>>>>>>");
    return;
  }
  invoke(&GameTasksController::GameFailedNow, 3.0F);
  engine().platform().vibrate();
}

// Unlike timeUp, this leaves the time scale as it is, though both call the same ad operation.
void GameTasksController::GameFailedNow() {
  setActive(GameFailedScreen, true);
  callStatic(engine(), "AdInitializer", "ShowGameFaillScreenAdd");
}

}  // namespace ringway
