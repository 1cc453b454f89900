#include "content/menu_scenes/main_menu_build.hpp"
#include "content/menu_scenes/menu_layout.hpp"
#include "content/menu_scenes/menu_style.hpp"
#include "content/widgets.hpp"
#include "game/menus/black_out_controller.hpp"
#include "game/menus/overlay_fade.hpp"

namespace ringway::content::menu {
namespace {

/// A screen's container: the whole screen, whatever its shape, so what is placed at its edges
/// stays at the screen's edges.
rw::GameObject& screenArea(rw::GameObject& ui, const std::string& name, bool active) {
  rw::GameObject& object = area(ui, name, Centre, {0.0F, 0.0F}, {0.0F, 0.0F}, active);
  fill(object);
  return object;
}

}  // namespace

void buildMenuCanvas(rw::Scene& scene, MainMenuBuild& build) {
  rw::GameObject& ui = canvas(scene);
  build.canvas = ui.handle();
  // Later panels draw over earlier ones: the profile opens over the main panel, the dialogs over
  // everything.
  build.mainPanel = screenArea(ui, "MainMenuPanel", true).handle();
  build.levelPanel = screenPanel(ui, "LevelPanel", false).handle();
  build.garagePanel = screenArea(ui, "GaragePanel", false).handle();
  rw::GameObject& selection = screenArea(ui, "VehicleSelectionPanel", false);
  build.selectionPanel = selection.handle();
  build.selection = handleOf(selection.addComponent<VehicleSelectionController>());
  build.selection->sound = build.sounds;
  // The dialogs hold the screen while open: each dims and blocks everything drawn before it.
  build.infoPanel = modalAt(ui, "InfoPanel", {640.0F, 360.0F}).root->handle();
  build.settingsDialog = modalAt(ui, "SettingsDialog", {900.0F, 600.0F}).root->handle();
  build.companyProfile = screenArea(ui, "CompanyProfile", false).handle();
  build.rateUs = modalAt(ui, "RateUsDialogue", {560.0F, 300.0F}).root->handle();
  build.welcome = modalAt(ui, "WelcomeDialogue", {640.0F, 320.0F}).root->handle();

  // The black-out overlay of every panel change: over everything, letting touches through (so a
  // press during the dip still lands), and hiding itself once it has faded: a short dark dip
  // between panels, never a wait.
  rw::GameObject& overlayCanvas = canvas(scene, "BlackOutCanvas");
  overlayCanvas.getComponent<rw::ui::Canvas>()->sortingOrder = 100;
  rw::GameObject& overlay = scene.create("BlackOut", &overlayCanvas);
  fill(overlay);
  overlay.addComponent<rw::ui::Image>().sprite = sprites::BlackOut;
  group(overlay, 1.0F).blocksRaycasts = false;
  overlay.addComponent<BlackOutController>();
  auto& fade = overlay.addComponent<OverlayFade>();
  fade.Duration = BlackOutSeconds;
  fade.Faded.addCall<BlackOutController>(overlay.handle(), &BlackOutController::HideBlackOUT);
  overlay.setActive(false);
  build.blackOut = overlay.handle();
  build.menu->BlackOut = build.blackOut;
  build.garage->BlackOut = build.blackOut;
}

}  // namespace ringway::content::menu
