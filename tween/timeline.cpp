#include "tween/timeline.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"

namespace rw::tween {

Timeline::Step Timeline::advance(double dt) {
  elapsed_ += dt;
  if (loop_ == Loop::Once) {
    // The same tolerance as the engine's deadlines: a run due exactly on a frame boundary ends
    // on that frame rather than one frame late through rounding.
    if (elapsed_ + TimeEpsilon >= duration_) {
      elapsed_ = duration_;
      return Step{1.0, true};
    }
    return Step{elapsed_ / duration_, false};
  }
  if (elapsed_ + TimeEpsilon >= duration_) {
    // Whole legs passed in this step (more than one only when a frame is longer than a leg).
    const double legs = std::floor((elapsed_ + TimeEpsilon) / duration_);
    elapsed_ = std::max(0.0, elapsed_ - legs * duration_);
    if (std::fmod(legs, 2.0) != 0.0) {
      returning_ = !returning_;
    }
  }
  const double share = elapsed_ / duration_;
  return Step{returning_ ? 1.0 - share : share, false};
}

}  // namespace rw::tween
