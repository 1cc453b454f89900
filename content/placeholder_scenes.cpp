#include "content/scene_builders.hpp"
#include "content/widgets.hpp"
#include "game/shell/ads_test_scene_handler.hpp"
#include "game/shell/first_time_scene_load.hpp"
#include "game/shell/persistance_storage_path.hpp"

// The screens below hold what the scene flow needs today; the menus, the level and the
// advertising test screen fill them in.

namespace ringway::content {

void buildMainMenu(rw::Scene& scene) {
  rw::GameObject& ui = canvas(scene);
  label(ui, "Title", "Main Menu");
  rw::GameObject& welcome = scene.create("FirstVisitWelcome", &ui);
  label(welcome, "Message", "Welcome to Ringway!");
  welcome.setActive(false);
  rw::GameObject& shell = scene.create("SceneShell");
  shell.addComponent<FirstTimeSceneLoad>().OnLoad = welcome.handle();
  shell.addComponent<PersistanceStoragePath>();
}

void buildLevelSelection(rw::Scene& scene) {
  label(canvas(scene), "Title", "Select Level");
}


void buildProductPurchase(rw::Scene& scene) {
  label(canvas(scene), "Title", "Products");
}

void buildAdsTestScene(rw::Scene& scene) {
  rw::GameObject& ui = canvas(scene);
  label(ui, "Title", "Advertisement Test");
  rw::GameObject& handlerObject = scene.create("AdsTestSceneHandler");
  auto& handler = handlerObject.addComponent<AdsTestSceneHandler>();
  button(ui, "BackButton", "Back")
      .onClick.addCall(handler.gameObject().handle(), "AdsTestSceneHandler", "BackButtonPressed");
}

}  // namespace ringway::content
