#pragma once

namespace rw::vehicle {

/// What a driver asks of a vehicle in one step. `throttle` drives forward above 0 and brakes, then
/// reverses, below 0; `steer` turns toward the vehicle's right above 0; `brake` holds the wheels
/// (0 to 1; values below 0 count as 0).
struct VehicleInputs {
  float throttle = 0.0F;
  float steer = 0.0F;
  float brake = 0.0F;

  /// Each value within -1..1 (brake within 0..1); a value that is not a number counts as 0.
  [[nodiscard]] VehicleInputs clamped() const;
  friend bool operator==(const VehicleInputs&, const VehicleInputs&) = default;
};

/// Per value, whichever of the two asks for more (keyboard and on-screen controls together).
[[nodiscard]] VehicleInputs strongest(const VehicleInputs& a, const VehicleInputs& b);

}  // namespace rw::vehicle
