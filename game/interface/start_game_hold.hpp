#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

class StartGame;
class TaskTimer;

/// Holds a task level at its start line until the "3, 2, 1, GO" countdown says go:
/// - from the first frame the player's vehicle takes no input from the player (keyboard, pad or
///   on-screen controls; an autopilot still drives it) and the level's clock stands still;
/// - the countdown's object (`countdown`, inactive until then) is shown once the driving hints
///   (`hints`) are gone, at once in a level without them, so that the 3-2-1 never runs under a
///   hint the player is still reading;
/// - when the countdown shows "GO" the vehicle answers the player, the clock runs and `showOnGo`
///   (the on-screen controls) appear, while "GO" itself stays up until the countdown has run out;
///   this component then disables itself.
/// The countdown runs on game time, so a pause halts it as it halts the level.
class StartGameHold : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "StartGameHold";

  rw::Handle<StartGame> countdown;
  rw::Handle<TaskTimer> timer;
  /// The hints' root; an empty or destroyed handle means there are none to wait for.
  rw::ObjectHandle hints;
  std::vector<rw::ObjectHandle> showOnGo;

  /// Whether the level is still held (before "GO").
  [[nodiscard]] bool holding() const { return !released_; }

  void update() override;

 private:
  void holdVehicle(bool held) const;
  void release();

  bool shown_ = false;
  bool released_ = false;
};

}  // namespace ringway
