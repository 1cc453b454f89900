#pragma once

#include <chrono>

namespace ringway::window {

/// Holds a windowed run to the game's target frame rate while vertical sync is off (with it on,
/// the swap waits for the display and the target is not used, as the game's settings expect).
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  /// Seconds since the previous call (the first call gives one 60th), capped at a quarter second
  /// so that a stall does not become one huge step.
  float nextFrame();
  /// Waits out what is left of this frame's share of a second at `targetFps`.
  void wait(int vSyncCount, int targetFps);

 private:
  Clock::time_point frameStart_{};
  bool started_ = false;
};

}  // namespace ringway::window
