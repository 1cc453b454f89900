#include "content/ad_placements.hpp"

#include "content/widgets.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/ads/ad_framework.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/place_ad_framework.hpp"

namespace ringway::content {
namespace {

/// The scene's own interface canvas: the first root object with a canvas.
rw::GameObject* sceneCanvas(rw::Scene& scene) {
  for (rw::GameObject* root : scene.roots()) {
    if (root->getComponent<rw::ui::Canvas>() != nullptr && root->name() != IconAdCanvasName) {
      return root;
    }
  }
  return nullptr;
}

bool hasAdController(rw::Scene& scene) {
  rw::GameObject* controller = scene.findAny(AdControllerObjectName);
  return controller != nullptr && controller->getComponent<AdInitializer>() != nullptr;
}

/// The watch-video button under the exit button, shown by itself while a video is ready.
void placeWatchVideo(rw::Scene& scene, rw::GameObject& canvasRoot) {
  rw::GameObject& watcher = placeWatchVideoButton(scene, canvasRoot);
  place(watcher, {0.0F, 1.0F}, {150.0F, -215.0F}, {260.0F, 56.0F});
  if (rw::GameObject* button = watcher.findChild("WatchVideoButton")) {
    fill(*button);
    button->getComponent<rw::ui::Image>()->sprite = "button";
  }
}

}  // namespace

void placeSceneAds(rw::Scene& scene, AdScene which) {
  if (adFramework(scene.engine()) == nullptr) {
    return;
  }
  if (!hasAdController(scene)) {
    placeAdFramework(scene);
  }
  rw::GameObject* canvasRoot = sceneCanvas(scene);
  if (canvasRoot == nullptr) {
    scene.engine().log().error("No canvas to place the icon advertisement on");
    return;
  }
  switch (which) {
    case AdScene::MainMenu:
      // Left of the screen, clear of the vehicle and the main buttons.
      placeIconAdMarker(*canvasRoot, {0.0F, 1.0F}, {24.0F, -150.0F});
      placeWatchVideo(scene, *canvasRoot);
      break;
    case AdScene::LevelSelection:
      // Right of the last row of levels, clear of the grid and the play buttons.
      placeIconAdMarker(*canvasRoot, {1.0F, 1.0F}, {-40.0F, -395.0F});
      break;
    case AdScene::GamePlay:
      // Left edge, below the timer, away from the driving controls.
      placeIconAdMarker(*canvasRoot, {0.0F, 1.0F}, {24.0F, -200.0F});
      break;
  }
}

}  // namespace ringway::content
