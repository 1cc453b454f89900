#pragma once

#include "vehicle/vehicle_inputs.hpp"

namespace rw {
class Input;
}

namespace rw::vehicle {

/// Arrows or WASD: up/W forward, down/S brake and reverse, left/A and right/D steer; space brakes.
/// Opposite keys held together cancel out.
[[nodiscard]] VehicleInputs readKeyboard(const Input& input);

}  // namespace rw::vehicle
