#pragma once

#include "content/menu_scenes/main_menu_build.hpp"

namespace ringway::content::menu {

/// The main menu's purchase and reward messages (confirm a vehicle, what was bought, what
/// "Free Coins" gave), the quick play buttons' levels, and the vehicle panel's button captions.
/// Runs after the other screens are built.
void buildPurchaseDialogs(rw::Scene& scene, MainMenuBuild& build);

/// The garage's engine, brakes and handling upgrade menus: the level bought and a buy button.
void buildUpgradeShops(rw::Scene& scene, MainMenuBuild& build);

}  // namespace ringway::content::menu
