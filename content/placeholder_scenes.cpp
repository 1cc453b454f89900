#include "content/scene_builders.hpp"
#include "content/widgets.hpp"
#include "game/shell/ads_test_scene_handler.hpp"

// The advertising test screen holds what the scene flow needs today.

namespace ringway::content {

void buildAdsTestScene(rw::Scene& scene) {
  rw::GameObject& ui = canvas(scene);
  label(ui, "Title", "Advertisement Test");
  rw::GameObject& handlerObject = scene.create("AdsTestSceneHandler");
  auto& handler = handlerObject.addComponent<AdsTestSceneHandler>();
  button(ui, "BackButton", "Back")
      .onClick.addCall(handler.gameObject().handle(), "AdsTestSceneHandler", "BackButtonPressed");
}

}  // namespace ringway::content
