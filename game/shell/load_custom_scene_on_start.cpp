/*
 * Starts a load through the linked loader when the component starts, taking the scene name from
 * the preferences in one class and from a field in the other.
 */
#include "game/shell/load_custom_scene_on_start.hpp"

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void LoadCustomSceneOnStart::start() {
  if (ASyncSceneLoader* loader = Loader.get()) {
    // The name is read once, here, so it must be stored before this component starts.
    loader->DemoSceneLoadAsync(engine().prefs().getString(keys::ZOLTSceneToLoadName));
  } else {
    engine().log().error("LoadCustomSceneOnStart has no loader to start");
  }
}

void LoadCustomSceneOnStartWithSceneName::start() {
  if (ASyncSceneLoader* loader = Loader.get()) {
    loader->DemoSceneLoadAsync(SceneName);
  } else {
    engine().log().error("LoadCustomSceneOnStartWithSceneName has no loader to start");
  }
}

}  // namespace ringway
