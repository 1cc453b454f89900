/*
 * Spends a nitro charge on a temporary speed boost. Each frame update() compares the button's
 * interactable flag with the last frame's, so a switch from off to on fills the charge. Fire()
 * saves the vehicle's top speed in ownTopSpeed_, and that saved value doubles as the burning
 * state. While it is set, update() drains the charge, and at zero endBurn() puts the speed back
 * and turns the button off.
 */
#include "game/tasks/nitro_charge.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/ui/button.hpp"
#include "game/driving/vehicle_value_changer.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "vehicle/vehicle_controller.hpp"

namespace ringway {
namespace {

rw::vehicle::VehicleController* playerKit() {
  const GameTasksController* controller = GameTasksController::Instance.get();
  rw::GameObject* vehicle = controller != nullptr ? controller->selectedVehicle.get() : nullptr;
  return vehicle != nullptr ? vehicle->getComponent<rw::vehicle::VehicleController>() : nullptr;
}

}  // namespace

void NitroCharge::describe(rw::TypeBuilder<NitroCharge>& type) {
  type.op("Fire", &NitroCharge::Fire);
}

void NitroCharge::Fire() {
  rw::GameObject* object = button.get();
  const auto* control = object != nullptr ? object->getComponent<rw::ui::Button>() : nullptr;
  if (burning() || charge_ <= 0.0F || control == nullptr || !control->interactable) {
    return;
  }
  rw::vehicle::VehicleController* kit = playerKit();
  if (kit == nullptr) {
    return;
  }
  // Saved before any speed change, or endBurn() would restore the boosted speed as the vehicle's
  // own.
  ownTopSpeed_ = kit->maxSpeed;
  // The boost's top speed is the value changer's; the engine boost gives the push to reach it.
  if (auto* changer = gameObject().getComponent<VehicleValueChanger>()) {
    changer->SpeedUPVehicle();
  } else {
    kit->setMaxSpeed(rw::vehicle::VehicleController::NitroMaxSpeed);
  }
  kit->engineBoost = engineBoost;
}

void NitroCharge::endBurn() {
  if (rw::vehicle::VehicleController* kit = playerKit()) {
    kit->setMaxSpeed(*ownTopSpeed_);
    kit->engineBoost = 1.0F;
  }
  ownTopSpeed_.reset();
  if (rw::GameObject* object = button.get()) {
    if (auto* control = object->getComponent<rw::ui::Button>()) {
      control->interactable = false;
    }
  }
}

void NitroCharge::update() {
  rw::GameObject* object = button.get();
  const auto* control = object != nullptr ? object->getComponent<rw::ui::Button>() : nullptr;
  const bool enabled = control != nullptr && control->interactable;
  // A pick-up turns the button on: that is a full charge.
  if (enabled && !wasEnabled_ && !burning()) {
    charge_ = 1.0F;
  }
  if (enabled && (engine().input().keyDown(rw::Key::N) || engine().input().keyDown(rw::Key::LeftShift))) {
    Fire();
  }
  if (burning()) {
    // With 3.5 seconds to burn and a 0.02 s frame, 0.02 / 3.5 takes about 0.0057 per frame; the
    // 0.01 floor keeps a zero burnSeconds from dividing by zero.
    charge_ = std::max(0.0F, charge_ - engine().time().deltaTime / std::max(0.01F, burnSeconds));
    if (charge_ <= 0.0F) {
      endBurn();
    }
  }
  // Read again because endBurn() may just have turned the button off; a stale true would hide a
  // pick-up that arrives before the next update.
  wasEnabled_ = control != nullptr && control->interactable;
  if (rw::ui::Image* fill = gauge.get()) {
    fill->setFillAmount(charge_);
  }
}

}  // namespace ringway
