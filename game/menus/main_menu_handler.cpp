/*
 * Polls the `initialized` flag of `AdInitializer` by having one method schedule itself again until
 * the flag is set. A separate operation loads the ads test scene.
 */
#include "game/menus/main_menu_handler.hpp"

#include "engine/core/engine.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/shell/scene_names.hpp"
#include "game/shell/static_calls.hpp"
#include "game/shell/zolt_application.hpp"

namespace ringway {

void MainMenuHandler::describe(rw::TypeBuilder<MainMenuHandler>& type) {
  type.op("TestIconAdShow", &MainMenuHandler::TestIconAdShow)
      .op("LoadAdsTestSceneWithLoadingScreen", &MainMenuHandler::LoadAdsTestSceneWithLoadingScreen);
}

void MainMenuHandler::start() {
  TestIconAdShow();
}

void MainMenuHandler::TestIconAdShow() {
  if (AdInitializer::initialized) {
    callStatic(engine(), "AdInitializer", "ShowGameStartedAdd");
  } else {
    // Only this branch schedules another call, so the polling ends with the first call that finds
    // the flag set.
    invoke(&MainMenuHandler::TestIconAdShow, 1.0F);
  }
}

void MainMenuHandler::LoadAdsTestSceneWithLoadingScreen() {
  ZOLTApplication::LoadLevel(engine(), scenes::AdsTestScene);
}

}  // namespace ringway
