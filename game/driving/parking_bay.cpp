#include "game/driving/parking_bay.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "vehicle/find_vehicle.hpp"
#include "vehicle/vehicle_controller.hpp"

namespace ringway {

bool ParkingBay::holds(const glm::vec3& position, const glm::vec3& forward, float speedKmh) const {
  const rw::Transform& bay = transform();
  const glm::vec3 local = glm::inverse(bay.rotation()) * (position - bay.position());
  if (std::abs(local.x) > Size.x * 0.5F || std::abs(local.z) > Size.y * 0.5F) {
    return false;
  }
  const glm::vec3 axis = bay.forward();
  const glm::vec2 along = glm::vec2(axis.x, axis.z);
  const glm::vec2 facing = glm::vec2(forward.x, forward.z);
  const float lengths = glm::length(along) * glm::length(facing);
  if (lengths < 1e-6F) {
    return false;
  }
  const float lineUp = std::abs(glm::dot(along, facing)) / lengths;
  return lineUp >= std::cos(glm::radians(MaxAngle)) && std::abs(speedKmh) <= MaxSpeed;
}

void ParkingBay::watch(bool parked, float seconds) {
  if (done_) {
    return;
  }
  parkedFor_ = parked ? parkedFor_ + seconds : 0.0F;
  // A hair of slack, so that a hold of whole steps is not lost to rounding.
  if (parkedFor_ + 1e-5F >= HoldSeconds) {
    done_ = true;
    onParked.invoke();
  }
}

void ParkingBay::fixedUpdate() {
  if (done_) {
    return;
  }
  // The vehicle is created again after every game over: look it up again once it is gone.
  rw::vehicle::VehicleController* vehicle = vehicle_.get();
  if (vehicle == nullptr || !vehicle->isActiveAndEnabled()) {
    vehicle_ = rw::vehicle::findPlayerVehicle(engine());
    vehicle = vehicle_.get();
  }
  if (vehicle == nullptr) {
    watch(false, 0.0F);
    return;
  }
  const rw::Transform& body = vehicle->transform();
  watch(holds(body.position(), body.forward(), vehicle->forwardSpeed()), engine().time().fixedDeltaTime);
}

}  // namespace ringway
