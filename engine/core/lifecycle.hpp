#pragma once

#include <vector>

namespace rw {

class Component;
class GameObject;

/// The engine's lifecycle rules in one place: who gets awake, enable, disable and destroy, and in
/// which order. Every entry point re-checks state before each call, because a hook may activate,
/// deactivate or destroy anything.
///
/// Only the engine's own classes run these rules; everything else changes activity through
/// `GameObject::setActive`, `Component::setEnabled` and the engine's destroy operations.
class Lifecycle {
  friend class Component;
  friend class Engine;
  friend class GameObject;
  friend class SceneManager;

  /// For a tree that just became live or active: awake for every component not yet awoken, then
  /// enable for every enabled one, in hierarchy order (all awakes before any enable).
  static void activate(const std::vector<GameObject*>& roots);
  /// Disable notifications for a tree that stopped being active; stops its routines.
  static void deactivate(GameObject& root);

  static void enableOne(Component& component);
  static void disableOne(Component& component, bool stopRoutines);

  /// Disable (if enabled), destroy notification, cancel calls and routines, free the handle.
  /// The memory itself is released by the caller.
  static void retire(Component& component);
  /// Retires every component of the subtree, children first, and frees the objects' handles.
  static void retireTree(GameObject& root);

  /// Recomputes `activeInHierarchy` below `root` and appends the objects whose value changed.
  static void refreshActivity(GameObject& root, bool parentActive, std::vector<GameObject*>& changed);

  static void collect(GameObject& root, std::vector<GameObject*>& out);
};

}  // namespace rw
