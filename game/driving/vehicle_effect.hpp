#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace ringway {

/// Makes parts of the player's vehicle blink: every 0.2 s of game time they are shown or hidden in
/// turn, until the blinking is stopped (then they are shown). Halts while time is stopped.
class VehicleEffect : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "VehicleEffect";
  static void describe(rw::TypeBuilder<VehicleEffect>& type);

  /// Seconds between two blink steps.
  static constexpr float BlinkStep = 0.2F;

  std::vector<rw::ObjectHandle> Meshes;
  /// The visibility the parts get at the next blink step.
  bool value = false;

  /// Starts one more blink routine; every call adds one.
  void StartBlinking();
  /// Stops every blink routine and shows the parts.
  void StopBlinking();
  rw::Routine BlinkMesh();
};

}  // namespace ringway
