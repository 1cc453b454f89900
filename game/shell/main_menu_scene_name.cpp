#include "game/shell/main_menu_scene_name.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_manager.hpp"
#include "game/ads/zolt_gameplay_settings.hpp"
#include "game/shell/scene_names.hpp"

namespace ringway {

std::string mainMenuSceneName(rw::Engine& engine) {
  const std::string& named = ZOLTGameplaySettings::getMAIN_MENU_NAME();
  if (named.empty() || !engine.scenes().has(named)) {
    // The settings asset comes from outside: a name that is no scene of this game would strand the
    // player on the exit dialog, so the game's own menu stands in.
    engine.log().error("The gameplay settings name \"" + named +
                       "\" as the main menu; no such scene, using " + std::string(scenes::MainMenu));
    return std::string(scenes::MainMenu);
  }
  return named;
}

}  // namespace ringway
