/*
 * Turns each back key press into a single step: it closes the exit dialog if that is open, else
 * lets takeBackStep work through Steps, and opens the exit dialog when no step was taken.
 */
#include "game/shell/main_menu_back_handler.hpp"

namespace ringway {

void MainMenuBackHandler::describe(rw::TypeBuilder<MainMenuBackHandler>& type) {
  type.op("GameExitButtonPressed", &MainMenuBackHandler::GameExitButtonPressed);
}

void MainMenuBackHandler::GameExitButtonPressed() {
  dialog.open(engine());
}

void MainMenuBackHandler::update() {
  if (!engine().input().backPressed()) {
    return;
  }
  engine().log().info("Escape Button Pressed");
  if (dialog.isOpen()) {
    dialog.close(engine());
  } else if (!takeBackStep(engine(), Steps)) {
    GameExitButtonPressed();
  }
}

}  // namespace ringway
