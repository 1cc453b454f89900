#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/handle.hpp"
#include "engine/core/operation.hpp"
#include "engine/core/routine.hpp"

namespace rw {

class Engine;
class GameObject;
class Transform;

/// Base of every behaviour attached to a scene object.
///
/// Lifecycle, driven by the engine (see `Engine::tick` for the whole frame order):
/// - `awake` once, the first time the object is active (for a loaded scene: every component's
///   awake, then every component's `onEnable`, before any `start`);
/// - `onEnable` / `onDisable` each time the component becomes active-and-enabled or stops being so;
/// - `start` once, before the component's first `update`;
/// - `fixedUpdate` per physics step, `update` and `lateUpdate` per frame, while active-and-enabled;
/// - `onDestroy` once, when destroyed (at the end of the frame, or at once by `destroyImmediate`).
///
/// Each concrete type declares `static constexpr std::string_view TypeName` (its name in scenes
/// and scenarios) and may declare `static void describe(TypeBuilder<T>&)` to list the operations
/// callable by name (delayed calls, messages, event bindings, the scenario runner).
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  [[nodiscard]] GameObject& gameObject() const { return *object_; }
  [[nodiscard]] Transform& transform() const;
  [[nodiscard]] Engine& engine() const;
  [[nodiscard]] const TypeInfo& type() const { return *type_; }
  [[nodiscard]] Handle<Component> handle() const { return self_; }
  template <class T>
  [[nodiscard]] Handle<T> handleAs() const {
    return handleCast<T>(self_);
  }

  [[nodiscard]] bool enabled() const { return enabled_; }
  /// Runs `onEnable`/`onDisable` when that changes whether the component is active-and-enabled.
  void setEnabled(bool enabled);
  [[nodiscard]] bool isActiveAndEnabled() const;
  [[nodiscard]] bool destroyed() const { return destroyed_; }

  /// Calls the operation `name` after `delay` seconds of scaled time. An unknown name is logged.
  void invoke(std::string_view name, float delay);
  /// Calls `name` after `firstDelay`, then every `period` seconds of scaled time.
  void invokeRepeating(std::string_view name, float firstDelay, float period);
  void cancelInvoke(std::string_view name);
  void cancelInvoke();
  [[nodiscard]] bool isInvoking(std::string_view name) const;
  [[nodiscard]] bool isInvoking() const;

  /// The same calls for an operation written as `&Type::function` rather than by name: a
  /// misspelt function does not compile, and one its type never registered is logged.
  template <class M>
  requires std::is_member_function_pointer_v<M>
  void invoke(M member, float delay) { invoke(operationName(member), delay); }
  template <class M>
  requires std::is_member_function_pointer_v<M>
  void invokeRepeating(M member, float firstDelay, float period) {
    invokeRepeating(operationName(member), firstDelay, period);
  }
  template <class M>
  requires std::is_member_function_pointer_v<M>
  void cancelInvoke(M member) { cancelInvoke(operationName(member)); }
  template <class M>
  requires std::is_member_function_pointer_v<M>
  [[nodiscard]] bool isInvoking(M member) const { return isInvoking(operationName(member)); }
  /// The name `member` is registered under in this component's type; empty (and logged) when
  /// the type's `describe` never registered it.
  template <class M>
  requires std::is_member_function_pointer_v<M>
  [[nodiscard]] std::string_view operationName(M member) const {
    if (const Operation* op = type().findMember(member)) {
      return op->name;
    }
    reportUnregistered();
    return {};
  }

  /// Starts a deferred routine; it runs at once up to its first wait.
  void startRoutine(std::string name, Routine routine);
  void stopRoutine(std::string_view name);
  void stopAllRoutines();
  [[nodiscard]] bool routineRunning(std::string_view name) const;

  /// Calls an operation of this component by name, as a binding would.
  CallResult call(std::string_view operation, Args args = {});

 public:
  // Engine hooks. Override them as public members: the engine skips the per-frame lists of
  // types that do not override `update`, `fixedUpdate` or `lateUpdate`.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

 private:
  void reportUnregistered() const;

  friend class GameObject;
  friend class Scene;
  friend class Engine;
  friend class Lifecycle;

  GameObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  Handle<Component> self_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  /// Whether the last notification was `onEnable` (so enable/disable always alternate).
  bool enabledNotified_ = false;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
  /// Positions in the engine's update, fixed-update and late-update lists (-1: not listed), so
  /// that forgetting a component costs the same however many there are.
  std::array<std::int32_t, 3> listIndex_{-1, -1, -1};
};

}  // namespace rw
