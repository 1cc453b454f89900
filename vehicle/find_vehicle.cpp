/*
 * Walks the loaded scenes in order and stops at the first vehicle that passes every test, so with
 * several candidates the order of scenes and objects decides.
 */
#include "vehicle/find_vehicle.hpp"

#include "engine/core/engine.hpp"
#include "vehicle/vehicle_controller.hpp"

namespace rw::vehicle {

Handle<VehicleController> findPlayerVehicle(Engine& engine) {
  for (const Scene* scene : engine.scenes().loaded()) {
    for (const auto& object : scene->objects()) {
      if (!object->activeInHierarchy() || object->destroyed()) {
        continue;
      }
      const auto* vehicle = object->getComponent<VehicleController>();
      if (vehicle != nullptr && vehicle->playerControlled && vehicle->isActiveAndEnabled()) {
        // A handle lets callers keep the result across frames and notice when the vehicle is gone.
        return vehicle->handleAs<VehicleController>();
      }
    }
  }
  return {};
}

}  // namespace rw::vehicle
