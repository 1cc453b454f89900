/*
 * Builds a wheel list axle by axle, front axle first and the -x wheel before the +x one, which
 * fixes each wheel's index.
 */
#include "vehicle/wheel_setup.hpp"

namespace rw::vehicle {

std::vector<WheelSetup> wheelLayout(int count, float halfTrack, float frontZ, float rearZ, float height,
                                    float radius) {
  if (count != 4 && count != 6) {
    return {};
  }
  std::vector<WheelSetup> wheels;
  auto axle = [&](float z, bool front) {
    for (float side : {-1.0F, 1.0F}) {
      WheelSetup w;
      w.connection = {side * halfTrack, height, z};
      w.radius = radius;
      w.front = front;
      w.steered = front;
      w.powered = !front;
      wheels.push_back(w);
    }
  };
  axle(frontZ, true);
  if (count == 6) {
    // Two rear axles, a wheel's diameter and a little apart.
    const float spacing = 2.2F * radius;
    // With the defaults, spacing is 2.2 * 0.4 = 0.88, putting this axle at z = -1.3 + 0.88 =
    // -0.42.
    axle(rearZ + spacing, false);
  }
  axle(rearZ, false);
  return wheels;
}

}  // namespace rw::vehicle
