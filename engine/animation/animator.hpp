#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/animation/animator_states.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace rw::animation {

enum class ParameterType : std::uint8_t { Trigger, Bool, Int, Float };

/// One named value of an animator.
struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Bool;
  /// A trigger is held as a bool that stays set until someone consumes or resets it.
  std::variant<bool, int, float> value{false};
};

enum class PlayState : std::uint8_t { Stopped, Playing };

/// The state of an object's animation: its parameters and the state it plays.
///
/// Without `states` it holds no clips: whoever animates the object reads the state and the
/// parameters, and consumes the triggers it acts on. With `states`, it plays them itself: every
/// frame (in update, so late-update components see the pose and may correct it) it fires the
/// first transition that applies, then writes the current state's clip into the local rotations
/// of the nodes its tracks name (found by name among the object's descendants on first use),
/// blending from the previous state's pose over the transition's blend time. Nodes no clip names
/// keep whatever rotation they have.
///
/// A parameter comes into being with the first call that sets it, with that call's type; a later
/// call of another type on the same name is refused (logged once per name). Reading a parameter
/// that does not exist gives the type's default.
class Animator : public Component {
 public:
  static constexpr std::string_view TypeName = "Animator";
  static void describe(TypeBuilder<Animator>& type);

  /// Played when the animator is first enabled, if no state was played before.
  std::string defaultState;
  /// Playback speed for whoever plays the clips.
  float speed = 1.0F;
  /// The states this animator plays, shared by every copy of the same figure; null for none.
  std::shared_ptr<const AnimatorStates> states;
  /// Plays on the unscaled clock, so a pose keeps moving while the game's time stands still (a
  /// result screen slows time almost to a stop).
  bool unscaledTime = false;

  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  [[nodiscard]] bool isTriggerSet(std::string_view name) const;
  /// True, and resets the trigger, when it was set.
  bool consumeTrigger(std::string_view name);

  void setBool(std::string_view name, bool value);
  [[nodiscard]] bool getBool(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  [[nodiscard]] int getInteger(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  [[nodiscard]] float getFloat(std::string_view name) const;

  [[nodiscard]] const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  [[nodiscard]] const AnimatorParameter* parameter(std::string_view name) const;

  /// Switches to `stateName` from its start, and plays.
  void play(std::string_view stateName);
  void stop();
  [[nodiscard]] const std::string& currentState() const { return currentState_; }
  [[nodiscard]] PlayState playState() const { return playState_; }
  /// Grows with every `play`, so a reader can tell a replay of the same state.
  [[nodiscard]] std::uint64_t playCount() const { return playCount_; }
  /// Seconds the current state has played (the clip's own time, speed applied).
  [[nodiscard]] float stateTime() const { return stateTime_; }

  void onEnable() override;
  void update() override;

 private:
  // The one-argument forms that scene bindings and the scenario runner call by name.
  void playByName(const std::string& stateName) { play(stateName); }
  void setTriggerByName(const std::string& name) { setTrigger(name); }
  void resetTriggerByName(const std::string& name) { resetTrigger(name); }
  void setBoolByName(const std::string& name, bool value) { setBool(name, value); }
  void setIntegerByName(const std::string& name, int value) { setInteger(name, value); }
  void setFloatByName(const std::string& name, float value) { setFloat(name, value); }

  /// The parameter `name` of `type`, made when absent; null when it exists with another type.
  AnimatorParameter* writable(std::string_view name, ParameterType type);
  template <class T>
  [[nodiscard]] T read(std::string_view name, ParameterType type, T fallback) const;

  /// Fires the first transition that applies to the current state; true when one did.
  bool fireTransition();
  /// Switches state with a blend from the pose of the state left.
  void switchTo(std::string_view stateName, float blendSeconds);
  /// The node `name` among the descendants, bound on first use (an empty handle when absent).
  struct Bound {
    std::string name;
    ObjectHandle node;
  };
  const ObjectHandle& bound(const std::string& name);
  void applyPose();

  std::vector<AnimatorParameter> parameters_;
  std::vector<std::string> refusedNames_;
  std::string currentState_;
  PlayState playState_ = PlayState::Stopped;
  std::uint64_t playCount_ = 0;
  float stateTime_ = 0.0F;
  // The state left by the last switch and how far the blend out of it has come.
  std::string previousState_;
  float previousTime_ = 0.0F;
  float blendSeconds_ = 0.0F;
  float blendElapsed_ = 0.0F;
  std::vector<Bound> bound_;
};

}  // namespace rw::animation
