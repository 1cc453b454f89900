/*
 * Runs the two exit dialogs, which differ mainly in what Yes does: the menu's quits the
 * application, the level's loads the scene whose name start looked up. In both, start slows time,
 * and onDestroy restores it if no button has. The buttons set `closed` and clear `paused` before
 * they act, so a late start does not slow time again.
 */
#include "game/shell/exit_dialog_handlers.hpp"

#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"
#include "game/shell/main_menu_scene_name.hpp"
#include "game/shell/static_calls.hpp"
#include "game/shell/zolt_application.hpp"

namespace ringway {

void ExitButtonMainMenuHandler::describe(rw::TypeBuilder<ExitButtonMainMenuHandler>& type) {
  type.op("ExitGameplayYesPressed", &ExitButtonMainMenuHandler::ExitGameplayYesPressed)
      .op("ExitGameplayNoPressed", &ExitButtonMainMenuHandler::ExitGameplayNoPressed);
}

void ExitButtonMainMenuHandler::start() {
  if (closed) {
    return;
  }
  paused = true;
  // Time nearly stands still but does not stop: a fade that takes 0.67 seconds at normal speed
  // would need about 67 here.
  engine().setTimeScale(0.01F);
  callStatic(engine(), "AdInitializer", "ShowMainMenuExitDialogueAdd");
  engine().log().info("Exit Dialogue");
}

void ExitButtonMainMenuHandler::onDestroy() {
  // Covers a dialog destroyed without a button press. After a press `paused` is false, so a time
  // scale set since then is not overwritten.
  if (paused) {
    engine().setTimeScale(1.0F);
  }
}

void ExitButtonMainMenuHandler::ExitGameplayNoPressed() {
  closed = true;
  paused = false;
  engine().setTimeScale(1.0F);
  engine().destroy(gameObject());
}

void ExitButtonMainMenuHandler::ExitGameplayYesPressed() {
  closed = true;
  paused = false;
  engine().setTimeScale(1.0F);
  engine().log().info("Quting Application");
  engine().platform().quit();
}

void ExitButtonGameplayHandler::describe(rw::TypeBuilder<ExitButtonGameplayHandler>& type) {
  type.op("ExitGameplayYesPressed", &ExitButtonGameplayHandler::ExitGameplayYesPressed)
      .op("ExitGameplayNoPressed", &ExitButtonGameplayHandler::ExitGameplayNoPressed);
}

void ExitButtonGameplayHandler::start() {
  if (closed) {
    return;
  }
  paused = true;
  engine().setTimeScale(0.01F);
  callStatic(engine(), "AdInitializer", "ShowGameplayExitDialogueAdd");
  // Replaces the "MainMenu" default, which therefore counts only if Yes is pressed before start
  // has run.
  GameplayExitSceneName = mainMenuSceneName(engine());
}

void ExitButtonGameplayHandler::onDestroy() {
  if (paused) {
    engine().setTimeScale(1.0F);
  }
}

void ExitButtonGameplayHandler::ExitGameplayNoPressed() {
  closed = true;
  paused = false;
  engine().setTimeScale(1.0F);
  engine().destroy(gameObject());
}

void ExitButtonGameplayHandler::ExitGameplayYesPressed() {
  closed = true;
  paused = false;
  engine().setTimeScale(1.0F);
  ZOLTApplication::LoadLevel(engine(), GameplayExitSceneName);
  callStatic(engine(), "AdInitializer", "ShowBackToMainMenuScreenAdd");
}

}  // namespace ringway
