/*
 * Owns a scene's objects and keeps them in creation order, which is also the search order. Parent
 * and child links are handles laid over that flat list, so roots are worked out by scanning it. An
 * object changes scene by being taken from one list and adopted at the end of another.
 */
#include "engine/core/scene.hpp"

#include <algorithm>

#include "engine/core/assert.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/lifecycle.hpp"

namespace rw {

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Scene::~Scene() {
  // A scene dropped without being unloaded (a staged load replaced by a newer one) still frees
  // its handles.
  if (!objects_.empty()) {
    engine_->destroySceneNow(*this);
  }
}

GameObject& Scene::create(std::string name, GameObject* parent) {
  RW_ASSERT(parent == nullptr || &parent->scene() == this, "an object's parent must be in the same scene");
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *object;
  // The slot stores the object's address, so it can only be allocated once the object exists.
  ref.self_ = ObjectHandle::fromSlot(&engine_->slots(), engine_->slots().allocate(&ref));
  objects_.push_back(std::move(object));
  if (parent != nullptr) {
    ref.parent_ = parent->handle();
    parent->children_.push_back(ref.handle());
    // Under an inactive parent the new object starts inactive in the hierarchy, whatever its own
    // flag says.
    ref.activeInHierarchy_ = parent->activeInHierarchy_ && ref.activeSelf_;
  }
  return ref;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> result;
  for (const auto& object : objects_) {
    if (object->parent_.isNull() || !object->parent_) {
      result.push_back(object.get());
    }
  }
  return result;
}

GameObject* Scene::findAny(std::string_view nameOrPath) const {
  if (!nameOrPath.empty() && nameOrPath.front() == '/') {
    // For "/Level/Door/Key" the root name is "Level" and `findChild` receives "Door/Key". If that
    // root has no such child, the search goes on to other roots of the same name.
    std::string_view rest = nameOrPath.substr(1);
    const std::size_t slash = rest.find('/');
    const std::string_view rootName = rest.substr(0, slash);
    for (GameObject* root : roots()) {
      if (root->name() == rootName && !root->destroyed()) {
        if (slash == std::string_view::npos) {
          return root;
        }
        if (GameObject* found = root->findChild(rest.substr(slash + 1))) {
          return found;
        }
      }
    }
    return nullptr;
  }
  for (const auto& object : objects_) {
    if (object->name() == nameOrPath && !object->destroyed()) {
      return object.get();
    }
  }
  return nullptr;
}

// Null when the object is not in this scene. Neither this nor `adopt` touches the parent and child
// links.
std::unique_ptr<GameObject> Scene::take(GameObject& object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &object; });
  if (it == objects_.end()) {
    return nullptr;
  }
  std::unique_ptr<GameObject> owned = std::move(*it);
  objects_.erase(it);
  return owned;
}

void Scene::adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  objects_.push_back(std::move(object));
}

}  // namespace rw
