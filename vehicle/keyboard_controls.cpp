/*
 * Turns the keys held at the moment of the call into throttle and steer from -1 to 1 and a brake
 * of 0 or 1.
 */
#include "vehicle/keyboard_controls.hpp"

#include "engine/core/input.hpp"

namespace rw::vehicle {

namespace {

// Two keys for one direction count once: Up with W gives 1, while Up with S gives 1 - 1 = 0.
float axis(const Input& input, Key positive, Key positiveAlt, Key negative, Key negativeAlt) {
  float value = 0.0F;
  if (input.key(positive) || input.key(positiveAlt)) {
    value += 1.0F;
  }
  if (input.key(negative) || input.key(negativeAlt)) {
    value -= 1.0F;
  }
  return value;
}

}  // namespace

VehicleInputs readKeyboard(const Input& input) {
  VehicleInputs inputs;
  inputs.throttle = axis(input, Key::Up, Key::W, Key::Down, Key::S);
  inputs.steer = axis(input, Key::Right, Key::D, Key::Left, Key::A);
  inputs.brake = input.key(Key::Space) ? 1.0F : 0.0F;
  return inputs;
}

}  // namespace rw::vehicle
