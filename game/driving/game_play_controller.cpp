/*
 * Runs a driving level through named operations: choosing the level, spawning the vehicle,
 * restarting after a lost chance, paying the prize and unlocking levels. `start` reads the
 * selection from the preferences and `InitLevels` settles the level index; `InitVehicle` needs
 * both before it can spawn. A reset runs as a chain of delayed calls, from the gray screen to the
 * overlay, a new vehicle and the clearing of the game-over flag. Methods that need the level's
 * data go through `selected` and must handle null.
 */
#include "game/driving/game_play_controller.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/audio/sound_controller.hpp"
#include "game/effects/gray_scale_effect.hpp"
#include "game/interface/object_switch.hpp"
#include "game/menu_kit/menu_objects.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {
void GamePlayController::describe(rw::TypeBuilder<GamePlayController>& type) {
  // Operation names are independent of method names: `_GameOverEffect` runs `ShowGameOverEffect`,
  // so renaming a method must leave its string alone.
  type.op("InitLevels", &GamePlayController::InitLevels)
      .op("InitVehicle", &GamePlayController::InitVehicle)
      .op("ObjectiveDisplay", &GamePlayController::ObjectiveDisplay)
      .op("Ok_ObjectiveClick", &GamePlayController::Ok_ObjectiveClick)
      .op("ResetButtonPressed", &GamePlayController::ResetButtonPressed)
      .op("GameOver", &GamePlayController::GameOver)
      .op("_GameOverEffect", &GamePlayController::ShowGameOverEffect)
      .op("RestartGamePlay", &GamePlayController::RestartGamePlay)
      .op("NormalStateOfVehicle", &GamePlayController::NormalStateOfVehicle)
      .op("GameComplete", &GamePlayController::GameComplete)
      .op("CareerModeLevelComplete", &GamePlayController::CareerModeLevelComplete)
      .op("TimeModeLevelComplete", &GamePlayController::TimeModeLevelComplete)
      .op("FuelModeLevelComplete", &GamePlayController::FuelModeLevelComplete)
      .op("NightModeLevelComplete", &GamePlayController::NightModeLevelComplete)
      .op("TimesUp", &GamePlayController::TimesUp)
      .op("GameFailedOnTimesUp", &GamePlayController::GameFailedOnTimesUp)
      .op("PauseButtonPressed", &GamePlayController::PauseButtonPressed)
      .op("ResumeButtonPressed", &GamePlayController::ResumeButtonPressed)
      .op("RestartButtonPressed", &GamePlayController::RestartButtonPressed)
      .op("HomeButtonPressed", &GamePlayController::HomeButtonPressed)
      .op("NextLevelButtonPressed", &GamePlayController::NextLevelButtonPressed)
      .op("GrayScaleEffect", &GamePlayController::GrayScaleEffect);
}

// The index is checked against the list on every call. With 5 levels, index 4 gives the last one,
// while index 5 or an unset index gives null.
LevelInfo* GamePlayController::selected() {
  return SelectedLevelInfo && *SelectedLevelInfo < Levels.size() ? &Levels[*SelectedLevelInfo] : nullptr;
}

void GamePlayController::start() {
  rw::PreferenceStore& prefs = engine().prefs();
  // `spawnVehicle` relies on the vehicle number read here, whereas the level number is read again
  // by `InitLevels` and `RestartGamePlay`.
  SelectedVehicle = prefs.getInt(keys::SelectedVehicleNum);
  SelectedLevel = prefs.getInt(keys::SelectedLevel);
  SelectedMode = prefs.getInt(keys::Mode);
  if (rw::ui::Text* gems = GemsCount.get()) {
    gems->text = std::to_string(prefs.getInt(keys::TotalGems));
  }
  // `ObjectiveDisplay` and `GameFailedOnTimesUp` set the engine's time scale close to zero; play
  // has to start at normal speed.
  engine().setTimeScale(1.0F);
}

void GamePlayController::InitLevels() {
  rw::PreferenceStore& prefs = engine().prefs();
  SelectedLevel = prefs.getInt(keys::SelectedLevel);
  TotalLevels = prefs.getInt(keys::TotalCareerModeLevels);
  // Also switches off the levels that were not chosen. With 3 levels and a stored selection of 3
  // nothing matches, so all of them end up inactive and the index is cleared below.
  for (std::size_t i = 0; i < Levels.size(); ++i) {
    setActive(Levels[i].LevelObjects, static_cast<int>(i) == SelectedLevel);
  }
  if (SelectedLevel >= 0 && static_cast<std::size_t>(SelectedLevel) < Levels.size()) {
    SelectedLevelInfo = static_cast<std::size_t>(SelectedLevel);
  } else {
    SelectedLevelInfo.reset();
    engine().log().error("Driving level " + std::to_string(SelectedLevel) + " is not one of the " +
                         std::to_string(Levels.size()) + " levels of this scene");
  }
}

void GamePlayController::spawnVehicle() {
  LevelInfo* level = selected();
  if (SelectedVehicle < 0 || static_cast<std::size_t>(SelectedVehicle) >= Vehicles.size() ||
      level == nullptr) {
    engine().log().error("No vehicle can be spawned: vehicle " + std::to_string(SelectedVehicle) +
                         (level == nullptr ? " and no level" : " is not in the list"));
    // Emptied on failure, so that `CurrentVehicle` does not go on naming the vehicle of an earlier
    // spawn.
    CurrentVehicle = {};
    return;
  }
  rw::GameObject& vehicle = engine().instantiate(Vehicles[static_cast<std::size_t>(SelectedVehicle)]);
  // Without a starting position the vehicle stays where `instantiate` put it.
  if (const rw::GameObject* start = level->StartingPosition.get()) {
    vehicle.transform().setPosition(start->transform().position());
    vehicle.transform().setRotation(start->transform().rotation());
  }
  CurrentVehicle = vehicle.handle();
}

void GamePlayController::InitVehicle() {
  spawnVehicle();
  // `RestartGamePlay` destroys whatever this handle names before it spawns the next vehicle.
  PreviousVehicle = CurrentVehicle;
  if (LevelInfo* level = selected(); level != nullptr && NoOfChances.get() != nullptr) {
    NoOfChances->text = std::to_string(level->NoOfChances);
  }
}

void GamePlayController::ObjectiveDisplay() {
  // Game time all but stops until `Ok_ObjectiveClick` restores it. Delayed calls count game time,
  // so a wait of 0.5 s would last 500,000 real seconds.
  engine().setTimeScale(1e-6F);
  setActive(ObjectiveController, true);
  if (LevelInfo* level = selected(); level != nullptr && ObjectiveText.get() != nullptr) {
    ObjectiveText->text = level->LevelObjectiveText;
  }
}

void GamePlayController::Ok_ObjectiveClick() {
  engine().setTimeScale(1.0F);
  setActive(ObjectiveController, false);
}

void GamePlayController::ResetButtonPressed() {
  isGameOver = true;
  GameOver();
}

void GamePlayController::GameOver() {
  Check_NoOfChancesLeft();
}

// The count is lowered in the level's own entry, not in a copy. With 1 chance left it drops to 0
// and the restart still follows; at 0 the method returns before any effect.
void GamePlayController::Check_NoOfChancesLeft() {
  LevelInfo* level = selected();
  if (level == nullptr || level->NoOfChances < 1) {
    return;
  }
  --level->NoOfChances;
  if (rw::ui::Text* chances = NoOfChances.get()) {
    chances->text = std::to_string(level->NoOfChances);
  }
  GrayScaleEffect(true);
  // Timing from here in game seconds: overlay at 0.5, new vehicle at 1.0, `isGameOver` cleared at
  // 4.0.
  invoke(&GamePlayController::ShowGameOverEffect, 0.5F);
}

void GamePlayController::ShowGameOverEffect() {
  // Activated before the trigger is set, because the animator sits on this same object.
  setActive(GameOverEffect, true);
  if (rw::GameObject* effect = GameOverEffect.get()) {
    if (auto* animator = effect->getComponent<rw::animation::Animator>()) {
      animator->setTrigger("Transition");
    }
  }
  invoke(&GamePlayController::RestartGamePlay, 0.5F);
}

void GamePlayController::RestartGamePlay() {
  SelectedLevel = engine().prefs().getInt(keys::SelectedLevel);
  setActive(GameOverEffect, false);
  GrayScaleEffect(false);
  if (rw::GameObject* previous = PreviousVehicle.get()) {
    engine().destroy(*previous);
  }
  spawnVehicle();
  invoke(&GamePlayController::NormalStateOfVehicle, 3.0F);
  // After a failed spawn this is an empty handle, and the next restart then has nothing to
  // destroy.
  PreviousVehicle = CurrentVehicle;
}

void GamePlayController::NormalStateOfVehicle() {
  isGameOver = false;
}

void GamePlayController::GameComplete() {
  LevelInfo* level = selected();
  if (level == nullptr) {
    engine().log().error("A driving level was completed with no level in play");
    return;
  }
  rw::PreferenceStore& prefs = engine().prefs();
  // Pays the prize only; unlocking the next level is left to the mode methods below.
  prefs.setInt(keys::TotalCoins, addCoins(prefs.getInt(keys::TotalCoins), level->PrizeMoney));
}

// Levels count from 0 and the counter holds how many are open, so only finishing the newest open
// level raises it. With 20 levels and 3 open, finishing level 2 gives 4, while replaying level 1
// changes nothing. Finishing level 19 with 20 open fails the second test, which keeps the counter
// within the total.
void GamePlayController::modeLevelComplete(std::string_view counterKey, std::string_view totalKey) {
  rw::PreferenceStore& prefs = engine().prefs();
  const int unlocked = prefs.getInt(counterKey);
  const int selectedLevel = prefs.getInt(keys::SelectedLevel);
  if (unlocked == selectedLevel + 1 && selectedLevel + 1 < prefs.getInt(totalKey)) {
    prefs.setInt(counterKey, unlocked + 1);
  }
}

void GamePlayController::CareerModeLevelComplete() {
  modeLevelComplete(keys::UnlockedCMLevelsCount, keys::TotalCareerModeLevels);
}
void GamePlayController::TimeModeLevelComplete() {
  modeLevelComplete(keys::UnlockedTMLevelsCount, keys::TotalTimeModeLevels);
}
void GamePlayController::FuelModeLevelComplete() {
  modeLevelComplete(keys::UnlockedFMLevelsCount, keys::TotalFuelModeLevels);
}
void GamePlayController::NightModeLevelComplete() {
  modeLevelComplete(keys::UnlockedNMLevelsCount, keys::TotalNightModeLevels);
}

void GamePlayController::TimesUp() {
  invoke(&GamePlayController::GameFailedOnTimesUp, 1.5F);
}

void GamePlayController::GameFailedOnTimesUp() {
  // Slowed only now, after the delay: set in `TimesUp`, this scale would stretch the 1.5 s wait to
  // 15,000 s.
  engine().setTimeScale(1e-4F);
  setActive(TimesUpScreen, true);
}

void GamePlayController::click() {
  // With no sound controller the buttons are silent.
  if (SoundController* controller = sound.get()) {
    controller->ButtonClick();
  }
}

void GamePlayController::PauseButtonPressed() {
  click();
}
void GamePlayController::ResumeButtonPressed() {
  click();
}
void GamePlayController::RestartButtonPressed() {
  click();
}
void GamePlayController::HomeButtonPressed() {
  click();
}

void GamePlayController::NextLevelButtonPressed() {
  rw::PreferenceStore& prefs = engine().prefs();
  const int selectedLevel = prefs.getInt(keys::SelectedLevel);
  TotalLevels = 20;
  // Level 18 moves on to 19; 19 is the last index and stays selected.
  if (selectedLevel < TotalLevels - 1) {
    prefs.setInt(keys::SelectedLevel, selectedLevel + 1);
  }
  RestartButtonPressed();
}

void GamePlayController::GrayScaleEffect(bool on) {
  // Without a driving camera the restart chain goes on, just without the gray effect.
  if (rw::GameObject* camera = DrivingCamera.get()) {
    setGrayScaleEffect(*camera, on);
  }
}

}  // namespace ringway
