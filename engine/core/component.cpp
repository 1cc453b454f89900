/*
 * Gives components their access to the engine: the enabled state, calls by operation name, and
 * routines. Delayed calls look the name up in the component's type and go to the scheduler under
 * its handle, while routines are registered under its pointer. State changes reach the lifecycle
 * code only in a live scene.
 */
#include "engine/core/component.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/lifecycle.hpp"

namespace rw {

Transform& Component::transform() const {
  return object_->transform();
}

Engine& Component::engine() const {
  return object_->engine();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) {
    return;
  }
  // The flag changes before the lifecycle call, so hooks run from there already read the new
  // value.
  enabled_ = enabled;
  // In a scene that is not live, or during construction, only the flag is kept and no hook is run
  // from here.
  if (!object_->scene().live() || engine().constructing()) {
    return;
  }
  if (enabled) {
    Lifecycle::enableOne(*this);
  } else {
    Lifecycle::disableOne(*this, false);
  }
}

namespace {
const Operation* operationFor(const Component& self, std::string_view name) {
  const Operation* op = self.type().find(name);
  if (op == nullptr) {
    self.engine().log().error("Trying to Invoke method: " + std::string(self.type().name()) + "." +
                              std::string(name) + " couldn't be called.");
  }
  return op;
}
}  // namespace

void Component::reportUnregistered() const {
  engine().log().error("A function of " + std::string(type().name()) +
                       " was called as an operation but its type never registered it");
}

void Component::invoke(std::string_view name, float delay) {
  if (const Operation* op = operationFor(*this, name)) {
    Engine& e = engine();
    // A negative or NaN delay counts as 0. The period of -1 marks a single call and cannot clash
    // with a repeating one, whose period must be above 0.
    e.scheduler().schedule(self_, *op, e.time().time + std::max(0.0F, delay), -1.0);
  }
}

void Component::invokeRepeating(std::string_view name, float firstDelay, float period) {
  // Written as a negation so that a NaN period is refused along with zero and negative ones.
  if (!(period > 0.0F)) {
    engine().log().error("Repeating call " + std::string(type().name()) + "." + std::string(name) +
                         " needs a period above 0");
    return;
  }
  if (const Operation* op = operationFor(*this, name)) {
    Engine& e = engine();
    e.scheduler().schedule(self_, *op, e.time().time + std::max(0.0F, firstDelay), period);
  }
}

void Component::cancelInvoke(std::string_view name) {
  engine().scheduler().cancel(self_, name);
}
void Component::cancelInvoke() {
  engine().scheduler().cancelAll(self_);
}
bool Component::isInvoking(std::string_view name) const {
  return engine().scheduler().pending(self_, name);
}
bool Component::isInvoking() const {
  return engine().scheduler().pendingAny(self_);
}

void Component::startRoutine(std::string name, Routine routine) {
  // Only destruction and the object's active state matter here: a disabled component on an active
  // object can still start a routine.
  if (destroyed_ || !object_->activeInHierarchy()) {
    engine().log().error("Routine '" + name + "' couldn't be started because the object '" + object_->name() +
                         "' is inactive");
    return;
  }
  engine().routines().start(this, std::move(name), std::move(routine));
}

void Component::stopRoutine(std::string_view name) {
  engine().routines().stop(this, name);
}
void Component::stopAllRoutines() {
  engine().routines().stopAll(this);
}
bool Component::routineRunning(std::string_view name) const {
  return engine().routines().running(this, name);
}

// Runs the operation at once, and hands an unknown name back to the caller as text, where invoke
// logs it.
CallResult Component::call(std::string_view operation, Args args) {
  const Operation* op = type().find(operation);
  if (op == nullptr) {
    return std::string(type().name()) + " has no operation '" + std::string(operation) + "'";
  }
  return op->invoke(*this, args);
}

}  // namespace rw
