#include "game/shell/zolt_in_game_loading.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"

namespace ringway {

void ZOLTInGameLoading::start() {
  const std::string target = engine().prefs().getString(keys::ZOLTSceneToLoadName);
  if (engine().scenes().has(target)) {
    engine().scenes().load(target);
    return;
  }
  // A damaged store must not leave the player on a loading screen with nothing to load.
  engine().log().error("The scene to load, '" + target + "', does not exist; loading " + scenes::MainMenu +
                       " instead");
  engine().scenes().load(scenes::MainMenu);
}

}  // namespace ringway
