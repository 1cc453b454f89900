#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/scene.hpp"
#include "game/audio/sound_controller.hpp"
#include "game/company/company_info.hpp"
#include "game/garage/vehicle_pattern_controller.hpp"
#include "game/garage/vehicles_color_controller.hpp"
#include "game/garage/vehicles_controller.hpp"
#include "game/garage/wheel_selection_manager.hpp"
#include "game/menus/main_menu_buttons.hpp"
#include "game/menus/main_menu_handler.hpp"
#include "game/menus/main_menu_scene_handler.hpp"
#include "game/menus/vehicle_selection_controller.hpp"
#include "game/shell/main_menu_back_handler.hpp"
#include "game/vehicles/vehicle_catalog.hpp"

namespace ringway::content::menu {

/// What the build steps of the main menu hand on to each other: the vehicles file, the scene's
/// controllers and the objects that several screens switch.
struct MainMenuBuild {
  VehicleCatalog catalog;
  std::vector<glm::vec4> palette;

  rw::Handle<MainMenuSceneHandler> menu;
  rw::Handle<MainMenuButtons> buttons;
  rw::Handle<MainMenuHandler> adsStart;
  rw::Handle<SoundController> sounds;
  rw::Handle<VehiclesController> garage;
  rw::Handle<VehiclesColorController> paint;
  rw::Handle<WheelSelectionManager> wheels;
  rw::Handle<VehiclePatternController> patterns;
  rw::Handle<VehicleSelectionController> selection;
  rw::Handle<CompanyInfo> company;
  rw::Handle<MainMenuBackHandler> back;

  rw::ObjectHandle canvas;
  /// The stage of both vehicle sets, with one group per set.
  rw::ObjectHandle stage;
  rw::ObjectHandle garageVehicles;
  rw::ObjectHandle selectionVehicles;
  /// The vehicles of the selection panel, in the order of the vehicles file.
  std::vector<rw::ObjectHandle> selectionVehicleObjects;
  rw::ObjectHandle turntable;
  rw::ObjectHandle mainMenuCamera;
  rw::ObjectHandle garageCamera;
  rw::ObjectHandle mainPanel;
  rw::ObjectHandle levelPanel;
  rw::ObjectHandle garagePanel;
  rw::ObjectHandle selectionPanel;
  rw::ObjectHandle companyProfile;
  rw::ObjectHandle settingsDialog;
  rw::ObjectHandle infoPanel;
  rw::ObjectHandle rateUs;
  rw::ObjectHandle welcome;
  rw::ObjectHandle blackOut;
  /// The garage's customisation group and its main menu, which the shops' menus sit beside.
  rw::ObjectHandle customise;
  rw::ObjectHandle carMenu;
};

/// How long the black-out overlay takes to clear after a panel change, in seconds of real time.
inline constexpr float BlackOutSeconds = 0.25F;

/// The carousel's menu indexes of the customisation menus.
enum GarageMenu : int {
  SkinMenu = 0,
  WheelMenu = 1,
  GlossPaintMenu = 2,
  SeatMenu = 3,
  PlateMenu = 4,
  MattePaintMenu = 5,
  LightsMenu = 6,
  GarageMenuCount = 7
};

// The steps, in build order; each file builds one screen or one part of the scene.
void buildMenuControllers(rw::Scene& scene, MainMenuBuild& build);
void buildGarageStage(rw::Scene& scene, MainMenuBuild& build);
/// The canvas with every screen's (still empty) panel in drawing order, so that later steps can
/// bind buttons to panels and controllers built after them.
void buildMenuCanvas(rw::Scene& scene, MainMenuBuild& build);
void buildMainPanel(rw::Scene& scene, MainMenuBuild& build);
void buildSettingsDialog(rw::Scene& scene, MainMenuBuild& build);
void buildGaragePanel(rw::Scene& scene, MainMenuBuild& build);
void buildPaintShops(rw::Scene& scene, MainMenuBuild& build);
void buildWheelShop(rw::Scene& scene, MainMenuBuild& build);
void buildCustomiseMenus(rw::Scene& scene, MainMenuBuild& build);
/// The skin, seat, number-plate and police-light shops, built by the customisation menus.
void buildSkinAndLightShops(rw::Scene& scene, MainMenuBuild& build);
void buildVehicleSelectionPanel(rw::Scene& scene, MainMenuBuild& build);
void buildCompanyProfile(rw::Scene& scene, MainMenuBuild& build);
void buildMenuDialogs(rw::Scene& scene, MainMenuBuild& build);
/// The screens' small effects (slides, fades, tips, badges, the typed welcome, the round info
/// button and the menu clicks), laid over the screens built before.
void buildMenuEffects(rw::Scene& scene, MainMenuBuild& build);

}  // namespace ringway::content::menu
