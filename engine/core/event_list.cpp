/*
 * Runs a snapshot of the bound entries in order, calling each callable directly and each named
 * operation through the first matching component of its target. An entry that reports an error is
 * logged and the rest still run.
 */
#include "engine/core/event_list.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace rw {

void EventList::invoke() const {
  // Copy first: an action may rebind or destroy the widget that owns this list.
  const std::vector<Entry> copy = entries_;
  for (const Entry& entry : copy) {
    if (entry.action) {
      entry.action();
      continue;
    }
    // Looked up only when its turn comes, since an earlier entry may have destroyed the target.
    GameObject* target = entry.target.get();
    if (target == nullptr) {
      continue;
    }
    Component* component = target->findComponent(entry.type);
    if (component == nullptr) {
      target->engine().log().error("Event binding " + entry.type + "." + entry.operation + ": '" +
                                   target->name() + "' has no " + entry.type);
      continue;
    }
    if (auto error = component->call(entry.operation, entry.args)) {
      target->engine().log().error("Event binding " + entry.type + "." + entry.operation +
                                   " failed: " + *error);
    }
  }
}

}  // namespace rw
