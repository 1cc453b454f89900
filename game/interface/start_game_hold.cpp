#include "game/interface/start_game_hold.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/interface/start_game.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "game/tasks/task_timer.hpp"
#include "vehicle/vehicle_controller.hpp"

namespace ringway {
namespace {

/// The countdown shows "GO" once less than one unit is left.
constexpr float GoBelow = 1.0F;

}  // namespace

void StartGameHold::holdVehicle(bool held) const {
  const GameTasksController* controller = GameTasksController::Instance.get();
  rw::GameObject* vehicle = controller != nullptr ? controller->selectedVehicle.get() : nullptr;
  if (auto* drive = vehicle != nullptr ? vehicle->getComponent<rw::vehicle::VehicleController>() : nullptr) {
    drive->playerInputHeld = held;
  }
}

void StartGameHold::update() {
  StartGame* clock = countdown.get();
  if (clock == nullptr) {
    // Without a countdown there is nothing to wait for: the level must not stay held.
    engine().log().warning("The level's start countdown is missing: play starts at once");
    release();
    return;
  }
  // Held every frame: the vehicle is chosen and enabled as the level begins, after this starts.
  holdVehicle(true);
  // The clock starts with the level; the hints may resume it when they close. Stop it each time.
  if (TaskTimer* levelClock = timer.get(); levelClock != nullptr && levelClock->isRunning) {
    levelClock->PauseTimer();
  }
  // The figure "GO" replaces as the countdown shows it.
  if (clock->timeLeft < GoBelow) {
    release();
    return;
  }
  if (!shown_) {
    const rw::GameObject* waiting = hints.get();
    if (waiting == nullptr || waiting->destroyed()) {
      clock->gameObject().setActive(true);
      shown_ = true;
    }
  }
}

void StartGameHold::release() {
  released_ = true;
  holdVehicle(false);
  if (TaskTimer* levelClock = timer.get()) {
    levelClock->ResumeTimer();
  }
  for (const rw::ObjectHandle& handle : showOnGo) {
    if (rw::GameObject* shown = handle.get()) {
      shown->setActive(true);
    }
  }
  setEnabled(false);
}

}  // namespace ringway
