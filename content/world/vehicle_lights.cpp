#include "content/world/vehicle_lights.hpp"

#include "engine/core/game_object.hpp"
#include "vehicle/vehicle_controller.hpp"

namespace ringway::content {

void VehicleLights::start() {
  show(false);
}

void VehicleLights::lateUpdate() {
  const auto* controller = gameObject().getComponent<rw::vehicle::VehicleController>();
  if (controller == nullptr) {
    return;
  }
  const rw::vehicle::VehicleInputs& inputs = controller->inputs();
  // Pulling back on the throttle brakes until the vehicle stops, then reverses: lit only while
  // it still rolls forward.
  const bool lit = inputs.brake > 0.05F || (inputs.throttle < -0.05F && controller->forwardSpeed() > 1.0F);
  if (lit != braking_) {
    show(lit);
  }
}

void VehicleLights::show(bool lit) {
  braking_ = lit;
  if (brakeLight != nullptr) {
    brakeLight->setEmission(brakeColor, lit ? litStrength : tailStrength);
  }
}

}  // namespace ringway::content
