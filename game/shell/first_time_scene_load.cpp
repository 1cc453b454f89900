/*
 * Looks up a visited flag for the scene in the preferences, shows `OnLoad` only if it is missing,
 * then stores it.
 */
#include "game/shell/first_time_scene_load.hpp"

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void FirstTimeSceneLoad::start() {
  const std::string key = keys::sceneVisited(gameObject().scene().name());
  rw::PreferenceStore& prefs = engine().prefs();
  // Read before the flag is written below; the key's presence counts, not its value.
  const bool visited = prefs.hasKey(key);
  if (rw::GameObject* shown = OnLoad.get()) {
    shown->setActive(!visited);
  }
  if (!visited) {
    prefs.setInt(key, 1);
  }
}

}  // namespace ringway
