#pragma once

#include "engine/core/component.hpp"

namespace ringway {

/// Drives the player's vehicle along the road toward the current target of the level's rings
/// (the ring showing, then the destination): it aims at a point a little ahead on the road,
/// slows for bends and stops at the destination. Added to the vehicle by the scenario
/// `autopilot on` and by the demo; disabling it hands the vehicle back to the player.
class Autopilot : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "Autopilot";

  /// Cruising speed on a straight road, km/h.
  float cruiseSpeed = 45.0F;
  /// Metres ahead on the road that the vehicle aims at, plus a share of its speed.
  float lookAhead = 9.0F;

  void fixedUpdate() override;
  void onDisable() override;
};

}  // namespace ringway
