#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

class CoursePath;
class RingsManagement;

/// Drives the player's vehicle along the road toward the current target of the level's rings
/// (the ring showing, then the destination): it steers toward a point a little ahead on the road
/// (pure pursuit, so the wheel angle shrinks as the speed grows), slows just enough for the bends
/// ahead and stops in the destination. On a level without rings (a parking challenge) it drives the
/// road to its end and stops there. Added to the vehicle by the scenario `autopilot on` and by the
/// demo; disabling it hands the vehicle back to the player.
class Autopilot : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "Autopilot";

  /// Cruising speed on a straight road, km/h (never above the vehicle's own top speed).
  float cruiseSpeed = 90.0F;
  /// Metres ahead on the road that the vehicle aims at, plus a share of its speed.
  float lookAhead = 8.0F;
  /// Sideways acceleration allowed in bends, and the deceleration planned for slowing down, m/s².
  float cornerGrip = 4.5F;
  float plannedBraking = 4.0F;

  void fixedUpdate() override;
  void onDisable() override;

 private:
  /// The level's rings and road, kept between steps: searching the scene every step costs more
  /// than the driving itself. Looked up again once they are gone or switched off.
  template <class T>
  T* cached(rw::Handle<T>& handle);

  rw::Handle<RingsManagement> rings_;
  rw::Handle<CoursePath> path_;
};

}  // namespace ringway
