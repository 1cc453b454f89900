/*
 * Ties a game object to its components, its parent and its children, and tells the lifecycle code
 * when its activity changes. Attaching a component, switching the object on or off and moving it
 * to another parent can all end in an activation or deactivation of the object, but only in a live
 * scene. Parents and children refer to each other through handles, while components are owned by
 * the object.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/lifecycle.hpp"
#include "engine/core/scene.hpp"

namespace rw {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const {
  return scene_->engine();
}

void GameObject::attach(std::unique_ptr<Component> component, const TypeInfo& type, FrameHooks hooks) {
  // Stays valid after the pointer moves into `components_`, since the component itself does not
  // move in memory.
  Component& c = *component;
  c.object_ = this;
  c.type_ = &type;
  Engine& engine = scene_->engine();
  c.self_ = Handle<Component>::fromSlot(&engine.slots(), engine.slots().allocate(&c));
  components_.push_back(std::move(component));
  engine.registerHooks(c, hooks);
  // While a template is being built nothing awakes here; `Engine::instantiate` activates the whole
  // tree once it is complete.
  if (scene_->live() && !engine.constructing() && activeInHierarchy_) {
    Lifecycle::activate({this});
  }
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active || destroyed_) {
    return;
  }
  activeSelf_ = active;
  GameObject* parentObject = parent_.get();
  const bool parentActive = parentObject == nullptr || parentObject->activeInHierarchy_;
  std::vector<GameObject*> changed;
  Lifecycle::refreshActivity(*this, parentActive, changed);
  // The flags are refreshed even when no hooks may run yet, so a later activation sees the right
  // state.
  if (changed.empty() || !scene_->live() || engine().constructing()) {
    return;
  }
  if (activeInHierarchy_) {
    Lifecycle::activate({this});
  } else {
    Lifecycle::deactivate(*this);
  }
}

void GameObject::setParent(const ObjectHandle& parent, bool keepWorld) {
  GameObject* newParent = parent.get();
  // Null is allowed and makes this object a root. This check and the next come before any change,
  // so a refused call leaves the hierarchy as it was.
  if (newParent == this || (newParent != nullptr && &newParent->scene() != scene_)) {
    engine().log().error("Cannot parent '" + name_ +
                         "' there: the parent must be another object of the same scene");
    return;
  }
  // Walks up from the new parent. With A above B above C, moving A under C visits C, B, then A and
  // is refused; the link would otherwise close a loop that such walks never leave.
  for (GameObject* up = newParent; up != nullptr; up = up->parent_.get()) {
    if (up == this) {
      engine().log().error("Cannot parent '" + name_ + "' under its own descendant");
      return;
    }
  }
  // Taken while the old parent is still linked, to be put back after the move if `keepWorld` is
  // set. Scale is not restored.
  const glm::vec3 worldPosition = transform_.position();
  const glm::quat worldRotation = transform_.rotation();
  // Giving the same parent again removes and re-adds the object, which moves it to the end of the
  // child list.
  if (GameObject* old = parent_.get()) {
    std::erase(old->children_, self_);
  }
  parent_ = newParent == nullptr ? ObjectHandle() : newParent->handle();
  if (newParent != nullptr) {
    newParent->children_.push_back(self_);
  }
  if (keepWorld) {
    transform_.setPosition(worldPosition);
    transform_.setRotation(worldRotation);
  }
  // Saved before the refresh, so that the branch below can tell which way the activity changed.
  const bool wasActive = activeInHierarchy_;
  std::vector<GameObject*> changed;
  Lifecycle::refreshActivity(*this, newParent == nullptr || newParent->activeInHierarchy_, changed);
  if (!changed.empty() && scene_->live()) {
    if (!wasActive) {
      Lifecycle::activate({this});
    } else {
      Lifecycle::deactivate(*this);
    }
  }
}

GameObject* GameObject::findChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : children_) {
    GameObject* c = child.get();
    if (c != nullptr && c->name_ == head) {
      if (slash == std::string_view::npos) {
        return c;
      }
      // If this child lacks the rest of the path, the search goes on to later children of the same
      // name: "A/B" finds B under a second A.
      if (GameObject* found = c->findChild(path.substr(slash + 1))) {
        return found;
      }
    }
  }
  return nullptr;
}

Component* GameObject::findComponent(std::string_view typeName) const {
  // The name must match exactly, and the component attached first wins; ones already destroyed but
  // still listed are passed over.
  for (const auto& component : components_) {
    if (!component->destroyed_ && component->type().name() == typeName) {
      return component.get();
    }
  }
  return nullptr;
}

void GameObject::sendMessage(std::string_view operation, Args args, bool requireReceiver) {
  // Handles, because a receiver may destroy components of this object.
  std::vector<Handle<Component>> receivers;
  for (const auto& component : components_) {
    if (!component->destroyed_ && component->type().find(operation) != nullptr) {
      receivers.push_back(component->handle());
    }
  }
  if (receivers.empty()) {
    if (requireReceiver) {
      engine().log().error("SendMessage " + std::string(operation) + " has no receiver on '" + name_ + "'");
    }
    return;
  }
  // Components attached by a receiver during this loop do not get the message, as the list was
  // fixed beforehand.
  for (const auto& h : receivers) {
    if (Component* c = h.get()) {
      if (auto error = c->call(operation, args)) {
        engine().log().error("SendMessage " + std::string(operation) + " to '" + name_ +
                             "' failed: " + *error);
      }
    }
  }
}

}  // namespace rw
