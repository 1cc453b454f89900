#include "game/shell/scene_reload_key.hpp"

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"

namespace ringway {

void SceneReloadKey::update() {
  if (!engine().input().keyDown(Key)) {
    return;
  }
  const std::string scene = engine().scenes().activeName();
  engine().log().info("Reloading " + scene);
  // The plain loading screen loads what this key names, at once and without touching time.
  engine().setTimeScale(1.0F);
  engine().prefs().setString(keys::ZOLTSceneToLoadName, scene);
  engine().scenes().load(scenes::PlainLoading);
}

}  // namespace ringway
