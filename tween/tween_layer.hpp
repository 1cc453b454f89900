#pragma once

#include <cstddef>
#include <glm/glm.hpp>

#include "engine/core/handle.hpp"
#include "tween/easing.hpp"
#include "tween/timeline.hpp"
#include "tween/tween_settings.hpp"
#include "tween/tweener.hpp"

namespace rw {
class GameObject;
}

namespace rw::tween {

/// A safe reference to one tween: reads as not running once the tween has finished, has been
/// removed, or its object is gone. Empty when the tween was refused.
class TweenRef {
 public:
  TweenRef() = default;
  TweenRef(Handle<Tweener> owner, TweenId id) : owner_(owner), id_(id) {}

  [[nodiscard]] bool running() const;
  /// Removes the tween without running its completion.
  void cancel() const;
  [[nodiscard]] bool empty() const { return id_ == 0; }

 private:
  Handle<Tweener> owner_;
  TweenId id_ = 0;
};

// The tween layer. Tweens run on the object's `Tweener` component, added on first use: on scaled
// game time, halting at time scale 0 and while the object is inactive, and ending with the
// object. The start of each tween is taken from the object when the tween is made; the tween
// first advances in the next frame and lands exactly on its target. Bad arguments (a speed or a
// time that is not a positive number, a target that is not finite, a destroyed object) are
// logged and refused with an empty reference.

/// Moves `object` to the world position `target` at `unitsPerSecond` along the straight line:
/// the time is the distance divided by the speed (a tween that is already there ends on its
/// first step). With a ping-pong the object goes back and forth at that pace for ever.
TweenRef moveTo(GameObject& object, const glm::vec3& target, float unitsPerSecond,
                TweenSettings settings = {});

/// Turns `object` to the local Euler angles `degrees` (engine order: z, x, then y) over `seconds`,
/// along the shortest turn between the two orientations. A ping-pong needs a time above 0.
TweenRef rotateLocalTo(GameObject& object, const glm::vec3& degrees, float seconds,
                       TweenSettings settings = {});

/// Removes every tween of `object` (of `kind`) without running completions; returns how many.
std::size_t cancelTweens(GameObject& object);
std::size_t cancelTweens(GameObject& object, TweenKind kind);

[[nodiscard]] bool isTweening(const GameObject& object);
[[nodiscard]] bool isTweening(const GameObject& object, TweenKind kind);

}  // namespace rw::tween
