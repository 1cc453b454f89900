/*
 * Binds the operation name "BackButtonPressed" to a method that leaves for the main menu through
 * ZOLTApplication::LoadLevel.
 */
#include "game/shell/ads_test_scene_handler.hpp"

#include "engine/core/engine.hpp"
#include "game/shell/scene_names.hpp"
#include "game/shell/zolt_application.hpp"

namespace ringway {

void AdsTestSceneHandler::describe(rw::TypeBuilder<AdsTestSceneHandler>& type) {
  type.op("BackButtonPressed", &AdsTestSceneHandler::BackButtonPressed);
}

void AdsTestSceneHandler::BackButtonPressed() {
  ZOLTApplication::LoadLevel(engine(), scenes::MainMenu);
}

}  // namespace ringway
