/*
 * Calls two ad points at start, then polls the back key each frame to toggle the exit dialog.
 */
#include "game/shell/game_play_scene_back_handler.hpp"

#include "game/shell/static_calls.hpp"

namespace ringway {

void GamePlaySceneBackHandler::start() {
  callStatic(engine(), "AdInitializer", "HideBannerView");
  callStatic(engine(), "AdInitializer", "ShowGamePlayStartAdd");
}

void GamePlaySceneBackHandler::update() {
  if (!engine().input().backPressed()) {
    return;
  }
  engine().log().info("Escape Button Pressed");
  // Asks for the live dialog, so after its No button has destroyed it the next press opens a new
  // one.
  if (dialog.isOpen()) {
    dialog.close(engine());
  } else {
    dialog.open(engine());
  }
}

}  // namespace ringway
