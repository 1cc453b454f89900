#include "game/shell/zolt_in_game_loading.hpp"

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void ZOLTInGameLoading::start() {
  engine().scenes().load(engine().prefs().getString(keys::ZOLTSceneToLoadName));
}

}  // namespace ringway
