/*
 * Walks from the task controller to its selected vehicle and that vehicle's controller anew each
 * frame, so a change of vehicle is picked up by itself. A missing link reads as speed 0.
 */
#include "game/interface/hud_speedometer.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "vehicle/vehicle_controller.hpp"

namespace ringway {

void HudSpeedometer::update() {
  const GameTasksController* controller = GameTasksController::Instance.get();
  const rw::GameObject* vehicle = controller != nullptr ? controller->selectedVehicle.get() : nullptr;
  const auto* kit = vehicle != nullptr ? vehicle->getComponent<rw::vehicle::VehicleController>() : nullptr;
  const float speed = kit != nullptr ? std::abs(kit->forwardSpeed()) : 0.0F;
  if (rw::ui::Text* text = speedText.get()) {
    text->text = std::to_string(std::lround(speed));
  }
  if (rw::ui::Image* fill = dial.get()) {
    // With the default scale, 50 fills a quarter and anything above 200 stays full; a scale of
    // zero or less empties the dial instead of dividing.
    fill->setFillAmount(fullScale > 0.0F ? std::clamp(speed / fullScale, 0.0F, 1.0F) : 0.0F);
  }
}

}  // namespace ringway
