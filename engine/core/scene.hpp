#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"

namespace rw {

class Engine;

/// A loaded (or loading) scene: the objects it owns, in creation order. While a scene is being
/// built it is not live: its components get no lifecycle calls until the engine makes it live.
class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] Engine& engine() const { return *engine_; }
  [[nodiscard]] bool live() const { return live_; }

  /// Creates an object, as a root or as the last child of `parent` (which must be in this scene).
  GameObject& create(std::string name, GameObject* parent = nullptr);
  GameObject& create(std::string name, const ObjectHandle& parent) {
    return create(std::move(name), parent.get());
  }

  /// Every object in creation order, including inactive ones.
  [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  [[nodiscard]] std::vector<GameObject*> roots() const;

  /// The first object named `name`, or at the end of a "/Root/Child" path; inactive included.
  [[nodiscard]] GameObject* findAny(std::string_view nameOrPath) const;

 private:
  friend class Engine;
  friend class Lifecycle;
  friend class SceneManager;

  std::unique_ptr<GameObject> take(GameObject& object);
  void adopt(std::unique_ptr<GameObject> object);

  Engine* engine_;
  std::string name_;
  bool live_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace rw
