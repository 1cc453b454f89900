#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.hpp"

namespace rw::animation {

/// A named state of an animator and the clip it plays.
struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
};

/// What makes a transition fire.
enum class TransitionCondition : std::uint8_t {
  /// The bool parameter holds the transition's `value`.
  Bool,
  /// The trigger parameter is set; firing consumes it.
  Trigger,
};

/// A switch from one state (or, with `from` empty, from any other state) to `to`.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::string parameter;
  TransitionCondition condition = TransitionCondition::Bool;
  bool value = true;
  /// Seconds over which the pose blends from the old state into the new one.
  float blendSeconds = 0.25F;
};

/// The states an animator can be in and how it moves between them: the part of an animator
/// that is the same for every copy of a figure, so the copies share one.
struct AnimatorStates {
  std::vector<AnimatorState> states;
  /// Checked in order every frame; the first that applies fires, at most one per frame.
  std::vector<AnimatorTransition> transitions;

  [[nodiscard]] const AnimatorState* find(const std::string& name) const {
    for (const AnimatorState& state : states) {
      if (state.name == name) {
        return &state;
      }
    }
    return nullptr;
  }
};

}  // namespace rw::animation
