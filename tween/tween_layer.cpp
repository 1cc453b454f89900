/*
 * Checks the arguments of a requested tween, captures the start value from the object and hands
 * path and duration to the object's `Tweener`, which advances it from then on. A refused request
 * is logged and gives an empty reference. An accepted one pairs the component's handle with the id
 * it gave out, and later calls resolve the handle before they use the id. Cancelling and querying
 * only look the component up, so neither adds one to an object that never had a tween.
 */
#include "tween/tween_layer.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

namespace rw::tween {

namespace {

bool finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TweenRef refuse(GameObject& object, std::string_view what, std::string_view why) {
  object.engine().log().warning(std::string("Tween ") + std::string(what) + " of '" + object.name() +
                                "' refused: " + std::string(why));
  return {};
}

Tweener& tweenerOf(GameObject& object) {
  if (auto* existing = object.getComponent<Tweener>()) {
    return *existing;
  }
  return object.addComponent<Tweener>();
}

TweenRef start(GameObject& object, TweenPath path, double seconds, TweenSettings settings) {
  Tweener& tweener = tweenerOf(object);
  // Ids count up separately in each `Tweener`, so an id means something only together with the
  // handle returned beside it.
  const TweenId id = tweener.add(path, seconds, std::move(settings));
  return {tweener.handleAs<Tweener>(), id};
}

}  // namespace

bool TweenRef::running() const {
  const Tweener* tweener = owner_.get();
  return tweener != nullptr && tweener->running(id_);
}

void TweenRef::cancel() const {
  if (Tweener* tweener = owner_.get()) {
    tweener->cancel(id_);
  }
}

TweenRef moveTo(GameObject& object, const glm::vec3& target, float unitsPerSecond, TweenSettings settings) {
  if (object.destroyed()) {
    return refuse(object, "moveTo", "the object is destroyed");
  }
  // The negated comparison also catches NaN, which fails every comparison; `speed <= 0` would let
  // it through.
  if (!(unitsPerSecond > 0.0F) || !std::isfinite(unitsPerSecond)) {
    return refuse(object, "moveTo",
                  "the speed must be a positive number, got " + std::to_string(unitsPerSecond));
  }
  if (!finite(target)) {
    return refuse(object, "moveTo", "the target is not a finite position");
  }
  const glm::vec3 from = object.transform().position();
  // Six units at 2 units per second take 3 seconds. No distance gives 0 seconds, which is accepted
  // for a single run but not for a ping-pong, whose legs would have no length.
  const double seconds = static_cast<double>(glm::distance(from, target)) / unitsPerSecond;
  if (settings.loop == Loop::PingPong && !(seconds > 0.0)) {
    return refuse(object, "moveTo", "a ping-pong needs a way to go, and the object is already there");
  }
  return start(object, MovePath{from, target}, seconds, std::move(settings));
}

TweenRef rotateLocalTo(GameObject& object, const glm::vec3& degrees, float seconds, TweenSettings settings) {
  if (object.destroyed()) {
    return refuse(object, "rotateLocalTo", "the object is destroyed");
  }
  // Unlike a speed, a time of 0 is allowed here, as nothing is divided by it; NaN still fails the
  // comparison.
  if (!(seconds >= 0.0F) || !std::isfinite(seconds)) {
    return refuse(object, "rotateLocalTo",
                  "the time must be a number of seconds of at least 0, got " + std::to_string(seconds));
  }
  if (settings.loop == Loop::PingPong && !(seconds > 0.0F)) {
    return refuse(object, "rotateLocalTo", "a ping-pong needs a time above 0");
  }
  if (!finite(degrees)) {
    return refuse(object, "rotateLocalTo", "the angles are not finite");
  }
  // Both ends are stored as orientations, so whole turns are lost: 370 degrees about one axis ends
  // up as 10.
  const RotatePath path{object.transform().localRotation, Transform::fromEuler(degrees)};
  return start(object, path, seconds, std::move(settings));
}

// When called from a completion, this only marks the tweens; the list is compacted after the
// running update has finished walking it.
std::size_t cancelTweens(GameObject& object) {
  auto* tweener = object.getComponent<Tweener>();
  return tweener == nullptr ? 0 : tweener->cancelAll();
}

std::size_t cancelTweens(GameObject& object, TweenKind kind) {
  auto* tweener = object.getComponent<Tweener>();
  return tweener == nullptr ? 0 : tweener->cancelAll(kind);
}

// A tween stops counting before its completion runs, so a completion that asks about its own
// object sees only the other tweens.
bool isTweening(const GameObject& object) {
  const auto* tweener = object.getComponent<Tweener>();
  return tweener != nullptr && tweener->count() > 0;
}

bool isTweening(const GameObject& object, TweenKind kind) {
  const auto* tweener = object.getComponent<Tweener>();
  return tweener != nullptr && tweener->count(kind) > 0;
}

}  // namespace rw::tween
