/*
 * Bounds a driver's inputs and merges two sets value by value, keeping no state.
 */
#include "vehicle/vehicle_inputs.hpp"

#include <algorithm>
#include <cmath>

namespace rw::vehicle {

namespace {

float clampValue(float v, float low) {
  // NaN needs its own test, since std::clamp's comparisons would both fail and hand it back.
  return std::isnan(v) ? 0.0F : std::clamp(v, low, 1.0F);
}

float larger(float a, float b) {
  // A tie keeps `a`: -1 against 1 gives -1, not 0.
  return std::abs(b) > std::abs(a) ? b : a;
}

}  // namespace

VehicleInputs VehicleInputs::clamped() const {
  return {clampValue(throttle, -1.0F), clampValue(steer, -1.0F), clampValue(brake, 0.0F)};
}

VehicleInputs strongest(const VehicleInputs& a, const VehicleInputs& b) {
  return {larger(a.throttle, b.throttle), larger(a.steer, b.steer), std::max(a.brake, b.brake)};
}

}  // namespace rw::vehicle
