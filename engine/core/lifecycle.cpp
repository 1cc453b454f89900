/*
 * Walks object trees and takes their components through awake, enable, disable and destroy,
 * recording progress in flags on each component so that repeated calls do not notify twice. Hooks
 * can change a tree during a walk, so component handles are gathered first and resolved just
 * before use. Activation and deactivation read activeInHierarchy_, which must already hold its new
 * value when they run.
 */
#include "engine/core/lifecycle.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace rw {

void Lifecycle::collect(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (const auto& child : root.children_) {
    if (GameObject* c = child.get()) {
      collect(*c, out);
    }
  }
}

void Lifecycle::activate(const std::vector<GameObject*>& roots) {
  std::vector<ObjectHandle> objects;
  {
    std::vector<GameObject*> all;
    for (GameObject* root : roots) {
      collect(*root, all);
    }
    objects.reserve(all.size());
    for (GameObject* o : all) {
      objects.push_back(o->handle());
    }
  }
  std::vector<Handle<Component>> components;
  for (const auto& h : objects) {
    if (GameObject* o = h.get(); o != nullptr && o->activeInHierarchy_) {
      for (const auto& c : o->components_) {
        components.push_back(c->handle());
      }
    }
  }
  for (const auto& h : components) {
    Component* c = h.get();
    if (c != nullptr && !c->awoken_ && !c->destroyed_ && c->object_->activeInHierarchy_) {
      // Set before the call, so that a hook which re-enters activation cannot awake the same
      // component twice.
      c->awoken_ = true;
      c->awake();
    }
  }
  for (const auto& h : components) {
    if (Component* c = h.get(); c != nullptr && !c->destroyed_) {
      enableOne(*c);
    }
  }
}

void Lifecycle::enableOne(Component& c) {
  if (c.enabledNotified_ || !c.enabled_ || !c.object_->activeInHierarchy_ || !c.object_->scene_->live()) {
    return;
  }
  if (!c.awoken_) {
    c.awoken_ = true;
    c.awake();
    // The awake hook may have destroyed, disabled or already enabled this component, so the
    // conditions are tested again.
    if (c.destroyed_ || c.enabledNotified_ || !c.enabled_ || !c.object_->activeInHierarchy_) {
      return;
    }
  }
  c.enabledNotified_ = true;
  // The two flags keep a component that is disabled and enabled again before its start from being
  // queued twice.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    c.engine().queueStart(c);
  }
  c.onEnable();
}

void Lifecycle::disableOne(Component& c, bool stopRoutines) {
  // Comes before the early return, so routines stop even for a component that has no enable to
  // undo.
  if (stopRoutines) {
    c.engine().routines().stopAll(&c);
  }
  if (!c.enabledNotified_) {
    return;
  }
  c.enabledNotified_ = false;
  c.onDisable();
}

void Lifecycle::deactivate(GameObject& root) {
  std::vector<GameObject*> all;
  collect(root, all);
  std::vector<Handle<Component>> components;
  for (GameObject* o : all) {
    for (const auto& c : o->components_) {
      components.push_back(c->handle());
    }
  }
  for (const auto& h : components) {
    // An earlier onDisable may have made this object active again, in which case its components
    // are left alone.
    if (Component* c = h.get(); c != nullptr && !c->object_->activeInHierarchy_) {
      disableOne(*c, true);
    }
  }
}

void Lifecycle::retire(Component& c) {
  if (c.destroyed_) {
    return;
  }
  // Set before any hook, so a second retire from inside onDisable or onDestroy returns at once.
  c.destroyed_ = true;
  Engine& engine = c.engine();
  if (c.enabledNotified_) {
    c.enabledNotified_ = false;
    c.onDisable();
  }
  // Pairs with awake: a component that never awoke gets no onDestroy.
  if (c.awoken_) {
    c.onDestroy();
  }
  engine.routines().stopAll(&c);
  engine.scheduler().cancelAll(c.self_);
  engine.forgetComponent(c);
  // Freed last, so handles to the component still resolve during its hooks; from here on they read
  // empty.
  engine.slots().retire(c.self_.slotIndex());
}

void Lifecycle::retireTree(GameObject& root) {
  if (root.destroyed_) {
    return;
  }
  root.destroyed_ = true;
  // Iterates over a copy, because hooks run by the recursion may change children_.
  for (const auto& child : std::vector<ObjectHandle>(root.children_)) {
    if (GameObject* c = child.get()) {
      retireTree(*c);
    }
  }
  // A destroy hook may add or destroy components of this object: go by handle, and again until
  // every component is retired.
  for (bool retiredAny = true; retiredAny;) {
    retiredAny = false;
    std::vector<Handle<Component>> pending;
    for (const auto& component : root.components_) {
      if (!component->destroyed_) {
        pending.push_back(component->handle());
      }
    }
    for (const auto& h : pending) {
      if (Component* c = h.get()) {
        retire(*c);
        retiredAny = true;
      }
    }
  }
  root.engine().slots().retire(root.self_.slotIndex());
}

void Lifecycle::refreshActivity(GameObject& root, bool parentActive, std::vector<GameObject*>& changed) {
  // An object's own flag counts only under an active parent: activeSelf_ true below an inactive
  // parent still gives false, and that result is passed down.
  const bool now = parentActive && root.activeSelf_;
  if (now != root.activeInHierarchy_) {
    root.activeInHierarchy_ = now;
    changed.push_back(&root);
  }
  for (const auto& child : root.children_) {
    if (GameObject* c = child.get()) {
      refreshActivity(*c, now, changed);
    }
  }
}

}  // namespace rw
