#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/operation.hpp"
#include "engine/core/transform.hpp"

namespace rw {

class Engine;
class Scene;

namespace detail {
// A type that does not override a per-frame hook inherits the base's member pointer type; a
// type whose override is not public is kept in the list (conservative).
template <class T>
constexpr bool overridesUpdate() {
  if constexpr (requires { &T::update; }) {
    return !std::is_same_v<decltype(&T::update), void (Component::*)()>;
  }
  return true;
}
template <class T>
constexpr bool overridesFixedUpdate() {
  if constexpr (requires { &T::fixedUpdate; }) {
    return !std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>;
  }
  return true;
}
template <class T>
constexpr bool overridesLateUpdate() {
  if constexpr (requires { &T::lateUpdate; }) {
    return !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
  }
  return true;
}
}  // namespace detail

/// Which per-frame lists a component joins.
struct FrameHooks {
  bool update = false;
  bool fixedUpdate = false;
  bool lateUpdate = false;
};

/// A node of a scene: name, tag, layer, active flag, transform, children and components. Owned
/// by its scene; referred to from elsewhere by `ObjectHandle`.
class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  [[nodiscard]] int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  [[nodiscard]] bool activeSelf() const { return activeSelf_; }
  /// Active and every ancestor active: only such objects get updates.
  [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Runs enable/disable notifications across the subtree whose activity changes; deactivation
  /// also stops the deferred routines of those components.
  void setActive(bool active);

  [[nodiscard]] Transform& transform() { return transform_; }
  [[nodiscard]] const Transform& transform() const { return transform_; }
  [[nodiscard]] ObjectHandle handle() const { return self_; }
  [[nodiscard]] Scene& scene() const { return *scene_; }
  [[nodiscard]] Engine& engine() const;
  [[nodiscard]] bool destroyed() const { return destroyed_; }

  [[nodiscard]] ObjectHandle parent() const { return parent_; }
  [[nodiscard]] const std::vector<ObjectHandle>& children() const { return children_; }
  /// Re-parents within the same scene (an empty handle makes a root). Keeps the local transform
  /// unless `keepWorld` is set.
  void setParent(const ObjectHandle& parent, bool keepWorld = false);
  /// A child by name, or a path of names below this object ("Panel/Title").
  [[nodiscard]] GameObject* findChild(std::string_view path) const;

  /// Adds a component. In a live scene it awakes and enables at once (when the object is active)
  /// and starts before its first update.
  template <class T, class... A>
  T& addComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from rw::Component");
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *component;
    attach(std::move(component), typeInfoOf<T>(),
           FrameHooks{detail::overridesUpdate<T>(), detail::overridesFixedUpdate<T>(),
                      detail::overridesLateUpdate<T>()});
    return ref;
  }

  /// The first component of type `T` (or derived from it), or null.
  template <class T>
  [[nodiscard]] T* getComponent() const {
    for (const auto& component : components_) {
      if (!component->destroyed_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
          return typed;
        }
      }
    }
    return nullptr;
  }
  template <class T>
  [[nodiscard]] Handle<T> getHandle() const {
    T* found = getComponent<T>();
    return found == nullptr ? Handle<T>() : found->template handleAs<T>();
  }
  /// Depth-first over this object and its descendants.
  template <class T>
  [[nodiscard]] T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) {
      return nullptr;
    }
    if (T* own = getComponent<T>()) {
      return own;
    }
    for (const auto& child : children_) {
      if (GameObject* c = child.get()) {
        if (T* found = c->getComponentInChildren<T>(includeInactive)) {
          return found;
        }
      }
    }
    return nullptr;
  }
  /// A component by its type name (as scenes and scenarios spell it), or null.
  [[nodiscard]] Component* findComponent(std::string_view typeName) const;
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Calls `operation` on every component of this object whose type has it. With
  /// `requireReceiver`, an object with no such operation logs an error.
  void sendMessage(std::string_view operation, Args args = {}, bool requireReceiver = true);

 private:
  friend class Scene;
  friend class Engine;
  friend class Lifecycle;

  void attach(std::unique_ptr<Component> component, const TypeInfo& type, FrameHooks hooks);

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
  Transform transform_;
  ObjectHandle self_;
  ObjectHandle parent_;
  std::vector<ObjectHandle> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace rw
