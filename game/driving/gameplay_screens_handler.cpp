/*
 * Moves a driving level between play and its overlay screens by switching screen objects, setting
 * the engine's time scale and updating the stored level choice. Static entries find their target
 * through Instance, which start() fills in, so before that they log an error and leave the screens
 * alone. A win goes through LevelDidCompleted, may wait on the card screen until
 * GiftDidGivenNonStatic, and ends in ShowLevelCompleteScreen, where the next level is unlocked.
 * The buttons that leave the level set time back to 1 before they load a scene.
 */
#include "game/driving/gameplay_screens_handler.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/interface/object_switch.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "game/shell/static_calls.hpp"
#include "game/shell/zolt_application.hpp"

namespace ringway {
namespace {

// A missing screen counts as hidden, so the guards that stop a screen from opening twice let the
// call go on.
bool isActive(const rw::ObjectHandle& object) {
  const rw::GameObject* o = object.get();
  return o != nullptr && o->activeSelf();
}

/// The scene's handler, or a logged error when no driving level has started (a static entry
/// called from elsewhere then has nothing to act on).
GameplayScreensHandler* instanceFor(rw::Engine& engine, const char* entry) {
  GameplayScreensHandler* handler = GameplayScreensHandler::Instance.get();
  if (handler == nullptr) {
    engine.log().error(std::string("GameplayScreensHandler.") + entry +
                       " was called with no driving level loaded");
  }
  return handler;
}

}  // namespace

rw::Handle<GameplayScreensHandler> GameplayScreensHandler::Instance;

void GameplayScreensHandler::describe(rw::TypeBuilder<GameplayScreensHandler>& type) {
  type.op("LevelDidCompletedNonStatic", &GameplayScreensHandler::LevelDidCompletedNonStatic)
      .op("LevelDidFailedNonStatic", &GameplayScreensHandler::LevelDidFailedNonStatic)
      .op("GiftDidGivenNonStatic", &GameplayScreensHandler::GiftDidGivenNonStatic)
      .op("PauseButtonPressed", &GameplayScreensHandler::PauseButtonPressed)
      .op("ResumeButtonPressed", &GameplayScreensHandler::ResumeButtonPressed)
      .op("RestartButtonPressed", &GameplayScreensHandler::RestartButtonPressed)
      .op("HomeButtonPressed", &GameplayScreensHandler::HomeButtonPressed)
      .op("NextLevelButtonPressed", &GameplayScreensHandler::NextLevelButtonPressed);
}

void GameplayScreensHandler::describe(rw::StaticOperations& operations) {
  operations.add("GameplayScreensHandler", "LevelDidCompleted", &GameplayScreensHandler::LevelDidCompleted);
  operations.add("GameplayScreensHandler", "ShowLevelCompleteScreen",
                 &GameplayScreensHandler::ShowLevelCompleteScreen);
  operations.add("GameplayScreensHandler", "LevelDidFailed", &GameplayScreensHandler::LevelDidFailed);
}

void GameplayScreensHandler::start() {
  Instance = handleAs<GameplayScreensHandler>();
  // A screen assigned beforehand is kept; only an empty handle is filled by a search on the
  // object's name.
  const auto lookUp = [this](rw::ObjectHandle& field, const char* name) {
    if (field.get() == nullptr) {
      rw::GameObject* found = engine().findAny(name);
      field = found != nullptr ? found->handle() : rw::ObjectHandle{};
    }
  };
  lookUp(PauseScreen, "PauseScreen");
  lookUp(GCScreen, "GameCompleteScreen");
  lookUp(GFScreen, "GameFailScreen");
  // Hidden after the lookups, so that screens found by name are switched off too. RandomCardScreen
  // is neither searched for nor hidden here.
  setActive(GCScreen, false);
  setActive(PauseScreen, false);
  setActive(GFScreen, false);
}

void GameplayScreensHandler::LevelDidCompleted(rw::Engine& engine) {
  // Time stops before the handler is looked up, so it stays stopped even when none is found.
  engine.setTimeScale(0.0F);
  GameplayScreensHandler* handler = instanceFor(engine, "LevelDidCompleted");
  if (handler == nullptr) {
    return;
  }
  // The unlock is put off together with the screen: nothing is stored until GiftDidGivenNonStatic
  // carries on.
  if (handler->GiveCardOnLevelComplete) {
    setActive(handler->RandomCardScreen, true);
    return;
  }
  ShowLevelCompleteScreen(engine);
}

void GameplayScreensHandler::ShowLevelCompleteScreen(rw::Engine& engine) {
  GameplayScreensHandler* handler = instanceFor(engine, "ShowLevelCompleteScreen");
  if (handler == nullptr || isActive(handler->GCScreen)) {
    return;
  }
  rw::PreferenceStore& prefs = engine.prefs();
  const int unlocked = prefs.getInt(keys::UnlockedLevelsCount);
  const int selected = prefs.getInt(keys::SelectedLevel);
  const int total = prefs.getInt(keys::TotalLevels);
  // SelectedLevel counts from 0, so only finishing the newest open level unlocks another. With
  // selected 2, unlocked 3 and total 10, the count becomes 4; replaying level 2 then compares 3
  // with 4 and changes nothing. With selected 9 and total 10 the count stays at 10.
  if (selected + 1 == unlocked && selected + 1 < total) {
    prefs.setInt(keys::UnlockedLevelsCount, unlocked + 1);
  }
  setActive(handler->GCScreen, true);
  callStatic(engine, "AdInitializer", "ShowGameCompleteScreenAdd");
}

void GameplayScreensHandler::LevelDidFailed(rw::Engine& engine) {
  GameplayScreensHandler* handler = instanceFor(engine, "LevelDidFailed");
  if (handler == nullptr || isActive(handler->GFScreen)) {
    return;
  }
  setActive(handler->GFScreen, true);
  engine.setTimeScale(0.01F);
  callStatic(engine, "AdInitializer", "ShowGameFaillScreenAdd");
}

void GameplayScreensHandler::LevelDidCompletedNonStatic() {
  LevelDidCompleted(engine());
}

void GameplayScreensHandler::LevelDidFailedNonStatic() {
  LevelDidFailed(engine());
}

void GameplayScreensHandler::GiftDidGivenNonStatic() {
  engine().log().info("Gift Did Given Non Static");
  setActive(RandomCardScreen, false);
  ShowLevelCompleteScreen(engine());
}

void GameplayScreensHandler::PauseButtonPressed() {
  // Set before the check, so time slows again even if the pause screen is already up.
  engine().setTimeScale(0.01F);
  if (isActive(PauseScreen)) {
    return;
  }
  setActive(PauseScreen, true);
  callStatic(engine(), "AdInitializer", "ShowGamePausedAdd");
}

void GameplayScreensHandler::ResumeButtonPressed() {
  engine().setTimeScale(1.0F);
  if (isActive(PauseScreen)) {
    setActive(PauseScreen, false);
  }
}

void GameplayScreensHandler::RestartButtonPressed() {
  engine().setTimeScale(1.0F);
  ZOLTApplication::LoadLevel(engine(), scenes::GamePlay);
}

void GameplayScreensHandler::HomeButtonPressed() {
  engine().setTimeScale(1.0F);
  ZOLTApplication::LoadLevel(engine(), scenes::MainMenu);
  callStatic(engine(), "AdInitializer", "ShowBackToMainMenuScreenAdd");
}

void GameplayScreensHandler::NextLevelButtonPressed() {
  rw::PreferenceStore& prefs = engine().prefs();
  const int selected = prefs.getInt(keys::SelectedLevel);
  // On the last level the choice stays, so the button replays it: with a total of 10, index 8
  // moves to 9 and 9 stays.
  if (selected < prefs.getInt(keys::TotalLevels) - 1) {
    prefs.setInt(keys::SelectedLevel, selected + 1);
  }
  RestartButtonPressed();
}

}  // namespace ringway
