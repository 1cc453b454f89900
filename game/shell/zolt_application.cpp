/*
 * Changes scenes in two steps: the target's name is stored in the preferences, then the loading
 * scene is loaded.
 */
#include "game/shell/zolt_application.hpp"

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"

namespace ringway {

int ZOLTApplication::MainMenuDisplayCount = 0;

void ZOLTApplication::LoadLevel(rw::Engine& engine, const std::string& name) {
  // Stored before the load, because the loading scene takes its target from this key.
  engine.prefs().setString(keys::ZOLTSceneToLoadName, name);
  engine.scenes().load(scenes::Loading);
}

void ZOLTApplication::describe(rw::StaticOperations& operations) {
  operations.add("ZOLTApplication", "LoadLevel", &ZOLTApplication::LoadLevel);
}

}  // namespace ringway
