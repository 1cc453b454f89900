#pragma once

#include <cstdint>

namespace rw::tween {

enum class Loop : std::uint8_t {
  /// Start to target once, then the tween ends.
  Once,
  /// Start to target and back again, each leg taking the tween's whole time, for ever.
  PingPong,
};

/// Where a tween is along its path as its time goes by: 0 at the start, 1 at the target. Knows
/// nothing of objects or curves, so the timing rules can be checked on their own.
class Timeline {
 public:
  struct Step {
    /// Share of the current leg's way from the start towards the target (already turned round
    /// on a ping-pong's way back).
    double position = 0.0;
    /// A single run has reached its target; a ping-pong never finishes.
    bool finished = false;
  };

  /// `seconds` must be at least 0, and above 0 for a ping-pong (its legs would have no length).
  Timeline(double seconds, Loop loop) : duration_(seconds), loop_(loop) {}

  /// Moves the time on by `dt` seconds. Time beyond the end of a ping-pong leg carries into the
  /// next one, so the loop keeps its pace at any frame rate; a step that ends exactly on a leg's
  /// end leaves the position exactly at that end.
  Step advance(double dt);

  [[nodiscard]] double duration() const { return duration_; }
  [[nodiscard]] Loop loop() const { return loop_; }

 private:
  double duration_;
  Loop loop_;
  double elapsed_ = 0.0;
  bool returning_ = false;
};

}  // namespace rw::tween
