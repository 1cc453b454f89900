/*
 * Runs a state machine whose current state poses the object's descendants from a clip. Setters
 * create typed parameters on first use, and transitions read them. Each playing update fires at
 * most one transition, then advances the clocks, then writes the blended local rotations. `play`
 * cuts straight to a state, while `switchTo` wraps it to remember the old state and blend from it.
 */
#include "engine/animation/animator.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"

namespace rw::animation {

namespace {
std::string_view typeName(ParameterType type) {
  switch (type) {
    case ParameterType::Trigger:
      return "trigger";
    case ParameterType::Bool:
      return "bool";
    case ParameterType::Int:
      return "int";
    case ParameterType::Float:
      return "float";
  }
  return "?";
}
}  // namespace

void Animator::describe(TypeBuilder<Animator>& type) {
  type.op("Play", &Animator::playByName)
      .op("Stop", &Animator::stop)
      .op("SetTrigger", &Animator::setTriggerByName)
      .op("ResetTrigger", &Animator::resetTriggerByName)
      .op("SetBool", &Animator::setBoolByName)
      .op("SetInteger", &Animator::setIntegerByName)
      .op("SetFloat", &Animator::setFloatByName);
}

const AnimatorParameter* Animator::parameter(std::string_view name) const {
  auto it = std::find_if(parameters_.begin(), parameters_.end(),
                         [name](const AnimatorParameter& p) { return p.name == name; });
  return it == parameters_.end() ? nullptr : &*it;
}

// The first write fixes a parameter's type. Later writes of another type get null, and the setters
// then change nothing.
AnimatorParameter* Animator::writable(std::string_view name, ParameterType type) {
  auto it = std::find_if(parameters_.begin(), parameters_.end(),
                         [name](const AnimatorParameter& p) { return p.name == name; });
  if (it == parameters_.end()) {
    // `false` suits triggers and bools. Ints and floats need their own zero, or `read` would ask
    // the variant for a type it does not hold and throw.
    AnimatorParameter made{std::string(name), type, false};
    if (type == ParameterType::Int) {
      made.value = 0;
    } else if (type == ParameterType::Float) {
      made.value = 0.0F;
    }
    parameters_.push_back(std::move(made));
    return &parameters_.back();
  }
  if (it->type == type) {
    return &*it;
  }
  // Warns once per name, since a setter may well be called every frame.
  if (std::find(refusedNames_.begin(), refusedNames_.end(), name) == refusedNames_.end()) {
    refusedNames_.emplace_back(name);
    engine().log().warning("Animator on '" + gameObject().name() + "': parameter '" + std::string(name) +
                           "' is a " + std::string(typeName(it->type)) + ", not a " +
                           std::string(typeName(type)) + "; the change is ignored");
  }
  return nullptr;
}

template <class T>
T Animator::read(std::string_view name, ParameterType type, T fallback) const {
  const AnimatorParameter* p = parameter(name);
  // The type is compared as well as the name: triggers and bools both store a `bool`, so the
  // variant alone could not tell them apart.
  if (p == nullptr || p->type != type) {
    return fallback;
  }
  return std::get<T>(p->value);
}

void Animator::setTrigger(std::string_view name) {
  if (AnimatorParameter* p = writable(name, ParameterType::Trigger)) {
    p->value = true;
  }
}

void Animator::resetTrigger(std::string_view name) {
  if (AnimatorParameter* p = writable(name, ParameterType::Trigger)) {
    p->value = false;
  }
}

bool Animator::isTriggerSet(std::string_view name) const {
  return read<bool>(name, ParameterType::Trigger, false);
}

bool Animator::consumeTrigger(std::string_view name) {
  // Looks up without `writable`, so asking for an absent or differently typed trigger neither
  // creates it nor logs a warning.
  const AnimatorParameter* p = parameter(name);
  if (p == nullptr || p->type != ParameterType::Trigger || !std::get<bool>(p->value)) {
    return false;
  }
  resetTrigger(name);
  return true;
}

void Animator::setBool(std::string_view name, bool value) {
  if (AnimatorParameter* p = writable(name, ParameterType::Bool)) {
    p->value = value;
  }
}

bool Animator::getBool(std::string_view name) const {
  return read<bool>(name, ParameterType::Bool, false);
}

void Animator::setInteger(std::string_view name, int value) {
  if (AnimatorParameter* p = writable(name, ParameterType::Int)) {
    p->value = value;
  }
}

int Animator::getInteger(std::string_view name) const {
  return read<int>(name, ParameterType::Int, 0);
}

void Animator::setFloat(std::string_view name, float value) {
  if (AnimatorParameter* p = writable(name, ParameterType::Float)) {
    p->value = value;
  }
}

float Animator::getFloat(std::string_view name) const {
  return read<float>(name, ParameterType::Float, 0.0F);
}

void Animator::play(std::string_view stateName) {
  // The name is not checked here; `applyPose` leaves the nodes alone when no such state exists.
  // Playing the current state again restarts it.
  currentState_ = std::string(stateName);
  playState_ = PlayState::Playing;
  ++playCount_;
  stateTime_ = 0.0F;
  blendSeconds_ = 0.0F;  // a state played by hand cuts in; transitions blend
}

void Animator::switchTo(std::string_view stateName, float blendSeconds) {
  // Saved before `play` overwrites both, and the blend is set after it because `play` clears
  // `blendSeconds_`.
  previousState_ = currentState_;
  previousTime_ = stateTime_;
  play(stateName);
  blendSeconds_ = std::max(0.0F, blendSeconds);
  blendElapsed_ = 0.0F;
}

bool Animator::fireTransition() {
  // List order is priority: the first transition that applies wins. An empty `from` matches any
  // state. Transitions that do not fit the current state are passed over before their condition is
  // tested, so they do not use up a trigger.
  for (const AnimatorTransition& transition : states->transitions) {
    if ((!transition.from.empty() && transition.from != currentState_) || transition.to == currentState_) {
      continue;
    }
    // A bool that was never set reads as false, so a transition waiting for false applies at once.
    const bool applies = transition.condition == TransitionCondition::Trigger
                             ? consumeTrigger(transition.parameter)
                             : getBool(transition.parameter) == transition.value;
    if (applies) {
      switchTo(transition.to, transition.blendSeconds);
      return true;
    }
  }
  return false;
}

namespace {
GameObject* findDescendant(const GameObject& object, std::string_view name) {
  // Goes depth first: a child's whole subtree is searched before its next sibling, and that
  // decides which node wins when names repeat. The starting object itself is not tested.
  for (const ObjectHandle& handle : object.children()) {
    GameObject* child = handle.get();
    if (child == nullptr) {
      continue;
    }
    if (child->name() == name) {
      return child;
    }
    if (GameObject* found = findDescendant(*child, name)) {
      return found;
    }
  }
  return nullptr;
}

const NodeTrack* trackOf(const AnimationClip& clip, const std::string& node) {
  for (const NodeTrack& track : clip.tracks) {
    if (track.node == node) {
      return &track;
    }
  }
  return nullptr;
}
}  // namespace

// Remembers the result of the search by name, including a miss, so a node added after the first
// lookup is not picked up by this method.
const ObjectHandle& Animator::bound(const std::string& name) {
  for (const Bound& b : bound_) {
    if (b.name == name) {
      return b.node;
    }
  }
  GameObject* node = findDescendant(gameObject(), name);
  bound_.push_back({name, node != nullptr ? node->handle() : ObjectHandle{}});
  return bound_.back().node;
}

void Animator::applyPose() {
  const AnimatorState* current = states->find(currentState_);
  if (current == nullptr || current->clip == nullptr) {
    return;
  }
  const AnimatorState* previous = nullptr;
  float weight = 1.0F;
  // With a blend of 0 seconds this is false, which also avoids dividing by zero. At 0.1 into a
  // blend of 0.4 the new state weighs 0.25.
  if (blendElapsed_ < blendSeconds_) {
    previous = states->find(previousState_);
    weight = blendElapsed_ / blendSeconds_;
  }
  const AnimationClip& clip = *current->clip;
  // Only nodes the current clip has tracks for are written; one that only the previous clip moved
  // stays as it was last posed.
  for (const NodeTrack& track : clip.tracks) {
    GameObject* node = bound(track.node).get();
    if (node == nullptr) {
      continue;
    }
    glm::quat rotation = clip.sample(track, stateTime_);
    if (weight < 1.0F) {
      const NodeTrack* before =
          previous != nullptr && previous->clip != nullptr ? trackOf(*previous->clip, track.node) : nullptr;
      // Without an earlier track the blend starts from the node's present rotation, which already
      // holds last frame's result, so it closes in faster than `weight` alone suggests.
      const glm::quat from = before != nullptr ? previous->clip->sample(*before, previousTime_)
                                               : node->transform().localRotation;
      rotation = glm::slerp(from, rotation, weight);
    }
    node->transform().localRotation = rotation;
  }
}

void Animator::update() {
  if (states == nullptr || playState_ != PlayState::Playing) {
    return;
  }
  const Time& time = engine().time();
  // `speed` scales blends as well as clips: at 2, a blend of 0.4 seconds takes 0.2.
  const float step = (unscaledTime ? time.unscaledDeltaTime : time.deltaTime) * speed;
  // Comes before the clocks move, so a newly entered state already gets this frame's step. The old
  // state's clock runs on too, keeping its clip in motion during the blend.
  fireTransition();
  stateTime_ += step;
  previousTime_ += step;
  blendElapsed_ += step;
  applyPose();
}

void Animator::stop() {
  // State and clocks are kept and the nodes hold their last pose. Triggers set meanwhile wait
  // until something plays again.
  playState_ = PlayState::Stopped;
}

void Animator::onEnable() {
  // The count rises with each `play`, so enabling the component again does not restart the default
  // state, nor does it replace a state played earlier by hand.
  if (playCount_ == 0 && !defaultState.empty()) {
    play(defaultState);
  }
}

}  // namespace rw::animation
