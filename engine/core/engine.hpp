#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/date_clock.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/operation.hpp"
#include "engine/core/random.hpp"
#include "engine/core/routine_runner.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/time.hpp"

namespace rw {

class Platform;
class PreferenceStore;

/// A part of the engine that runs in fixed places of the frame (physics, interface, rendering).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  /// One physics step of `dt` scaled seconds; trigger and contact callbacks are delivered here,
  /// after the step.
  virtual void fixedStep(float /*dt*/) {}
  /// Interface pass (hit tests, immediate-mode panels) after late update.
  virtual void interfacePass() {}
  virtual void render() {}
  /// A scene is about to be destroyed.
  virtual void sceneUnloading(Scene& /*scene*/) {}
};

/// A template (prefab): builds an object tree under `parent` (or as a root) and returns its root.
using Template = std::function<GameObject&(Scene& scene, GameObject* parent)>;

/// The engine context: every service game code reaches through `Component::engine()`.
///
/// One frame, `tick(dt)`, runs in this order (the only place that order is defined):
///  1. input: queued events become this frame's key, pointer, touch and axis state;
///  2. pending scene change: a requested load replaces the active scene, or an asynchronous load
///     builds its next step or activates (new components awake and enable here);
///  3. starts: `start` for every component enabled since the last pass;
///  4. fixed steps: as many as the accumulated scaled time allows (none at time scale 0), each
///     running `fixedUpdate`, then the physics step with its trigger and contact callbacks;
///  5. update;
///  6. delayed and repeating calls, then deferred routines;
///  7. late update;
///  8. interface pass and rendering;
///  9. end-of-frame destroys;
/// 10. preference flush: the frame's changed keys are committed in one transaction.
class Engine {
 public:
  /// The engine keeps a log of its own.
  Engine(Platform& platform, PreferenceStore& prefs, std::uint64_t seed = 0);
  /// The engine writes into `log`, which it shares with services created before it (the
  /// preference store reports a damaged file there).
  Engine(Platform& platform, PreferenceStore& prefs, Log& log, std::uint64_t seed = 0);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Runs one frame of `unscaledSeconds`.
  void tick(float unscaledSeconds);

  [[nodiscard]] Time& time() { return time_; }
  [[nodiscard]] const Time& time() const { return time_; }
  [[nodiscard]] float timeScale() const { return time_.timeScale; }
  /// Negative and non-finite values are refused (logged) and leave the scale unchanged.
  void setTimeScale(float scale);

  [[nodiscard]] Log& log() { return log_; }
  [[nodiscard]] Input& input() { return input_; }
  [[nodiscard]] Random& random() { return random_; }
  [[nodiscard]] DateClock& clock() { return clock_; }
  [[nodiscard]] Platform& platform() { return platform_; }
  [[nodiscard]] PreferenceStore& prefs() { return prefs_; }
  [[nodiscard]] SceneManager& scenes() { return scenes_; }
  [[nodiscard]] StaticOperations& staticOperations() { return staticOperations_; }
  [[nodiscard]] Scheduler& scheduler() { return scheduler_; }
  [[nodiscard]] RoutineRunner& routines() { return routines_; }

  /// Systems run in the order added and are destroyed after every scene.
  template <class S, class... A>
  S& addSystem(A&&... args) {
    auto system = std::make_unique<S>(std::forward<A>(args)...);
    S& ref = *system;
    systems_.push_back(std::move(system));
    return ref;
  }
  template <class S>
  [[nodiscard]] S* system() const {
    for (const auto& s : systems_) {
      if (auto* typed = dynamic_cast<S*>(s.get())) {
        return typed;
      }
    }
    return nullptr;
  }

  // --- queries over the loaded scenes ---
  /// The first active object named `name` (or at the end of a "/Root/Child" path).
  [[nodiscard]] GameObject* find(std::string_view nameOrPath) const;
  /// Like `find`, but inactive objects count too (the scenario runner's lookup).
  [[nodiscard]] GameObject* findAny(std::string_view nameOrPath) const;
  [[nodiscard]] std::vector<GameObject*> findWithTag(std::string_view tag) const;
  template <class T>
  [[nodiscard]] T* findComponent() const {
    for (Scene* scene : scenes_.loaded()) {
      for (const auto& object : scene->objects()) {
        if (object->activeInHierarchy() && !object->destroyed()) {
          if (T* found = object->getComponent<T>(); found != nullptr && found->enabled()) {
            return found;
          }
        }
      }
    }
    return nullptr;
  }
  /// The first component whose type is named `typeName`, inactive objects included.
  [[nodiscard]] Component* findComponentByType(std::string_view typeName) const;

  // --- creation and destruction ---
  /// Builds a template into the active scene; the whole tree awakes and enables after it is
  /// built, so components can find each other in `awake`.
  GameObject& instantiate(const Template& tmpl, GameObject* parent = nullptr);
  /// Takes effect at the end of the frame.
  void destroy(GameObject& object);
  void destroy(Component& component);
  void destroyImmediate(GameObject& object);
  void destroyImmediate(Component& component);
  /// Moves a root object to the persistent scene so that it survives scene changes.
  void keepAcrossScenes(GameObject& root);

  [[nodiscard]] std::uint64_t frameCount() const { return time_.frameCount; }

 private:
  // The engine's own parts reach its bookkeeping; game code goes through the public operations
  // above, which keep the lists, handles and lifecycle consistent.
  friend class Component;
  friend class GameObject;
  friend class Lifecycle;
  friend class Scene;
  friend class SceneManager;

  [[nodiscard]] SlotTable& slots() { return *slots_; }
  void queueStart(Component& component);
  void forgetComponent(Component& component);
  void registerHooks(Component& component, FrameHooks hooks);
  void destroySceneNow(Scene& scene);
  /// Nesting depth of object construction during which lifecycle calls wait (templates).
  [[nodiscard]] bool constructing() const { return constructing_ > 0; }

  Engine(Platform& platform, PreferenceStore& prefs, Log* sharedLog, std::uint64_t seed);
  void runStarts();
  void runFixedSteps();
  void dispatch(std::vector<Component*>& list, void (Component::*hook)());
  void runDestroys();
  void compactLists();
  /// Keeps retired objects' memory and the per-frame lists' layout unchanged while it lives: a
  /// hook may destroy at once what an outer loop (a pass over a list, a tree being retired) is
  /// still working on. The outermost hold frees what was retired and compacts the lists.
  class Hold;
  void releaseHold();

  Platform& platform_;
  PreferenceStore& prefs_;
  SlotTable* slots_;
  Time time_;
  std::unique_ptr<Log> ownLog_;
  Log& log_;
  Input input_;
  Random random_;
  DateClock clock_;
  StaticOperations staticOperations_;
  Scheduler scheduler_;
  RoutineRunner routines_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;

  std::vector<Component*> updateList_;
  std::vector<Component*> fixedList_;
  std::vector<Component*> lateList_;
  /// In the order of `Component::listIndex_`.
  std::array<std::vector<Component*>*, 3> frameLists_{&updateList_, &fixedList_, &lateList_};
  std::vector<Handle<Component>> startQueue_;
  std::vector<ObjectHandle> objectDestroys_;
  std::vector<Handle<Component>> componentDestroys_;
  bool listsDirty_ = false;
  double fixedAccumulator_ = 0.0;
  int constructing_ = 0;
  int holdDepth_ = 0;
  std::vector<std::unique_ptr<GameObject>> retiredObjects_;
  std::vector<std::unique_ptr<Component>> retiredComponents_;

  // Declared last: scenes are destroyed first, while every service above still exists.
  SceneManager scenes_;
};

}  // namespace rw
