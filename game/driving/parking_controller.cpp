/*
 * Turns the scene's LevelDone call into GamePlayController::GameComplete.
 */
#include "game/driving/parking_controller.hpp"

#include "engine/core/engine.hpp"
#include "game/driving/game_play_controller.hpp"

namespace ringway {

void ParkingController::describe(rw::TypeBuilder<ParkingController>& type) {
  type.op("LevelDone", &ParkingController::LevelDone);
}

void ParkingController::LevelDone() {
  // With no controller bound the prize step is skipped, but completion is still logged.
  if (GamePlayController* controller = gpController.get()) {
    controller->GameComplete();
  }
  engine().log().info("Level is Complete");
}

}  // namespace ringway
