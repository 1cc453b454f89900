#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rw {

class Engine;
class Scene;

/// One step of building a scene's content. A scene may be built in several steps, one per frame
/// of an asynchronous load, which is what its load progress measures.
using SceneBuildStep = std::function<void(Scene&)>;

/// A pending asynchronous scene load. Progress runs from 0 to 0.9 while the scene is built, stays
/// at 0.9 while activation is held back, and is 1 once the scene has replaced the old one.
class AsyncLoad {
 public:
  [[nodiscard]] float progress() const { return progress_; }
  [[nodiscard]] bool done() const { return done_; }
  [[nodiscard]] const std::string& sceneName() const { return sceneName_; }
  /// When false the built scene waits at 0.9 until it is set.
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  std::string sceneName_;
  float progress_ = 0.0F;
  bool done_ = false;
  std::size_t stepsDone_ = 0;
  std::uint64_t readySinceFrame_ = 0;
  bool ready_ = false;
};

/// Scenes registered by name, and the moves between them. Exactly one scene is active; a second,
/// the persistent scene, holds objects kept across scene changes.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  void add(std::string name, std::vector<SceneBuildStep> steps);
  void add(std::string name, SceneBuildStep build) {
    add(std::move(name), std::vector<SceneBuildStep>{std::move(build)});
  }
  [[nodiscard]] bool has(std::string_view name) const;
  [[nodiscard]] std::vector<std::string> names() const;

  /// Replaces the active scene at the start of the next frame. An unknown name is logged and
  /// changes nothing.
  void load(std::string_view name);
  /// Builds `name` over the coming frames, then replaces the active scene (single mode). Null
  /// for an unknown name (logged).
  std::shared_ptr<AsyncLoad> loadAsync(std::string_view name);

  [[nodiscard]] Scene* active() const { return active_.get(); }
  [[nodiscard]] Scene& persistent() const { return *persistent_; }
  /// The active scene's name, or empty before the first load.
  [[nodiscard]] std::string activeName() const;
  /// Loaded scenes in search order: the active one, then the persistent one.
  [[nodiscard]] std::vector<Scene*> loaded() const;

 private:
  friend class Engine;

  /// Frame step "pending scene change": performs a requested load or advances an async one.
  void processPending();
  /// Destroys every scene (engine shutdown).
  void unloadAll();

  struct Definition {
    std::string name;
    std::vector<SceneBuildStep> steps;
  };
  const Definition* find(std::string_view name) const;
  void replaceActive(std::unique_ptr<Scene> next);
  std::unique_ptr<Scene> buildAll(const Definition& definition);

  Engine& engine_;
  std::vector<Definition> definitions_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::optional<std::string> pendingLoad_;
  std::shared_ptr<AsyncLoad> async_;
  std::unique_ptr<Scene> staged_;
};

}  // namespace rw
