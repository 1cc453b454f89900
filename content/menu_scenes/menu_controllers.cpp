/*
 * Creates the objects that hold the main menu's logic, before its screens exist, and leaves their
 * handles in the MainMenuBuild for the later steps to bind to. Controllers that work together are
 * linked here by handle, so each is created before the ones that refer to it.
 */
#include "content/dialog_turns.hpp"
#include "content/menu_back_steps.hpp"
#include "content/menu_scenes/main_menu_build.hpp"
#include "content/menu_scenes/menu_assets.hpp"
#include "content/menu_scenes/menu_layout.hpp"
#include "content/scene_sounds.hpp"
#include "engine/core/engine.hpp"
#include "game/menu_kit/menu_objects.hpp"

namespace ringway::content::menu {

void buildMenuControllers(rw::Scene& scene, MainMenuBuild& build) {
  rw::GameObject& root = scene.create("MenuControllers");

  auto& sounds = scene.create("Sounds", &root).addComponent<SoundController>();
  sounds.ButtonAudioClip = menuClip(scene.engine(), "sounds/click.wav");
  build.sounds = handleOf(sounds);
  addMenuSounds(scene, build.sounds);
  addDialogTurns(scene);

  auto& menu = scene.create("MainMenuSceneHandler", &root).addComponent<MainMenuSceneHandler>();
  menu.sounds = build.sounds;
  build.menu = handleOf(menu);
  build.buttons = handleOf(scene.create("MainMenuButtons", &root).addComponent<MainMenuButtons>());
  build.adsStart = handleOf(scene.create("MainMenuHandler", &root).addComponent<MainMenuHandler>());
  build.back = handleOf(scene.create("BackKeyHandler", &root).addComponent<MainMenuBackHandler>());
  build.back->Steps = mainMenuBackSteps();

  // The garage's logic lives on an object that is always active, so the stored paint and wheels
  // are on the shown vehicle from the first frame, whatever panel is open.
  rw::GameObject& garageObject = scene.create("Garage", &root);
  auto& garage = garageObject.addComponent<VehiclesController>();
  garage.sounds = build.sounds;
  // Makes room for the garage menus now, so the slots exist before the menus themselves are built.
  garage.Menus.resize(GarageMenuCount);
  build.garage = handleOf(garage);
  auto& paint = garageObject.addComponent<VehiclesColorController>();
  // The palette must be filled before this step runs; mainMenuSteps takes it from the vehicles
  // file first.
  paint.VehicleColors = build.palette;
  build.paint = handleOf(paint);
  auto& wheels = garageObject.addComponent<WheelSelectionManager>();
  // build.garage has to be set by now: wheels, patterns and company take this handle, and a copy
  // made earlier would be empty.
  wheels.selectedVehicle = build.garage;
  build.wheels = handleOf(wheels);
  auto& patterns = garageObject.addComponent<VehiclePatternController>();
  patterns.vehicleController = build.garage;
  patterns.vehicleMaterials = build.paint;
  build.patterns = handleOf(patterns);

  build.company = handleOf(scene.create("CompanyController", &root).addComponent<CompanyInfo>());
  build.company->vehiclesController = build.garage;
}

}  // namespace ringway::content::menu
