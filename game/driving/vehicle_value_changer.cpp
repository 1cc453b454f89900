/*
 * Acts on the vehicle that GameTasksController currently has selected: one component raises its
 * top speed, the other writes its body material's colour back. Both reach it through the
 * controller's Instance and skip that work when it is empty.
 */
#include "game/driving/vehicle_value_changer.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "vehicle/vehicle_controller.hpp"

namespace ringway {

void VehicleValueChanger::describe(rw::TypeBuilder<VehicleValueChanger>& type) {
  type.op("SpeedUPVehicle", &VehicleValueChanger::SpeedUPVehicle);
}

void VehicleValueChanger::SpeedUPVehicle() {
  const GameTasksController* controller = GameTasksController::Instance.get();
  rw::GameObject* vehicle = controller != nullptr ? controller->selectedVehicle.get() : nullptr;
  if (vehicle != nullptr) {
    if (auto* kit = vehicle->getComponent<rw::vehicle::VehicleController>()) {
      kit->setMaxSpeed(rw::vehicle::VehicleController::NitroMaxSpeed);
    }
  }
  engine().log().error("In SpeedUPVehicle !!!");
}

void VehicleColorsInGP::describe(rw::TypeBuilder<VehicleColorsInGP>& type) {
  type.op("GetColours", &VehicleColorsInGP::GetColours);
}

void VehicleColorsInGP::start() {
  GetColours();
}

void VehicleColorsInGP::GetColours() {
  const GameTasksController* controller = GameTasksController::Instance.get();
  // vehicleNo must index the controller's own vehicle list before it is used for the materials.
  if (controller == nullptr || controller->vehicleNo < 0 ||
      static_cast<std::size_t>(controller->vehicleNo) >= controller->vehicles.size()) {
    return;
  }
  const auto v = static_cast<std::size_t>(controller->vehicleNo);
  // The same index picks the vehicle and its material; a list too short for it is skipped.
  if (v < vehicleMaterials.size() && v < vehicleMaterials[v].bodyMaterials.size()) {
    // For vehicle 2 this is entry 2 of list 2, so both lists need at least three entries. The
    // colour is written back unchanged.
    if (const rw::render::MaterialRef& material = vehicleMaterials[v].bodyMaterials[v]) {
      material->setColor(material->color());
    }
  }
}

}  // namespace ringway
