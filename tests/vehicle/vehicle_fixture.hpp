#pragma once

#include <string>

#include "tests/engine/physics/physics_fixture.hpp"
#include "vehicle/vehicle_controller.hpp"

namespace ringway::testing {

/// A physics scene with a flat ground and a way to put cars on it.
class VehicleFixture : public PhysicsFixture {
 protected:
  VehicleFixture() { staticBox("Ground", {0.0F, -0.5F, 0.0F}, {4000.0F, 1.0F, 4000.0F}); }

  /// A car with a 1.8 x 0.6 x 4 m chassis and the default four wheels, settled on the ground.
  rw::vehicle::VehicleController& car(const std::string& name = "Car",
                                      glm::vec3 position = {0.0F, 1.0F, 0.0F}, int wheelCount = 4) {
    rw::GameObject& o = scene().create(name);
    o.transform().localPosition = position;
    o.addComponent<rw::physics::BoxCollider>(glm::vec3(1.8F, 0.6F, 4.0F)).setCenter({0.0F, 0.6F, 0.0F});
    o.addComponent<rw::physics::RigidBody>(1200.0F);
    auto& vehicle = o.addComponent<rw::vehicle::VehicleController>();
    if (wheelCount != 4) {
      vehicle.wheels = rw::vehicle::wheelLayout(wheelCount);
      vehicle.rebuild();
    }
    return vehicle;
  }
  void settle() { steps(50); }
  /// Steps of 1/50 s for `seconds`.
  void drive(float seconds) { steps(static_cast<int>(seconds * 50.0F)); }
};

}  // namespace ringway::testing
