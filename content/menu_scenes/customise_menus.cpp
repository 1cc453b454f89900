#include "content/menu_scenes/main_menu_build.hpp"

namespace ringway::content::menu {

void buildCustomiseMenus(rw::Scene& scene, MainMenuBuild& build) {
  // The skin, seat, number-plate and police-light menus all sell per-vehicle items the same way.
  buildSkinAndLightShops(scene, build);
}

}  // namespace ringway::content::menu
