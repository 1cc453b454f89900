#include "game/shell/main_menu_scene_name.hpp"

#include "game/shell/scene_names.hpp"

namespace ringway {

std::string mainMenuSceneName(rw::Engine& /*engine*/) {
  // The gameplay settings asset arrives with the ad framework; until then its default holds.
  return scenes::MainMenu;
}

}  // namespace ringway
