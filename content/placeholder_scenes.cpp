#include "content/scene_builders.hpp"
#include "content/widgets.hpp"
#include "game/shell/ads_test_scene_handler.hpp"

// The product screen and the advertising test screen hold what the scene flow needs today.

namespace ringway::content {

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
