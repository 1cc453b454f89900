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

AnimatorParameter* Animator::writable(std::string_view name, ParameterType type) {
  auto it = std::find_if(parameters_.begin(), parameters_.end(),
                         [name](const AnimatorParameter& p) { return p.name == name; });
  if (it == parameters_.end()) {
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
  currentState_ = std::string(stateName);
  playState_ = PlayState::Playing;
  ++playCount_;
}

void Animator::stop() {
  playState_ = PlayState::Stopped;
}

void Animator::onEnable() {
  if (playCount_ == 0 && !defaultState.empty()) {
    play(defaultState);
  }
}

}  // namespace rw::animation
