/*
 * Builds the scene objects that advertising needs and wires their components together. The
 * controller receives the icon builder as a function and no icon is created at that point; when
 * the builder runs, it makes the canvas if needed, the frame, the image and the button. Markers
 * and the watch-video button are separate additions that a scene places itself.
 */
#include "game/ads/place_ad_framework.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/icon_ad_handler.hpp"
#include "game/ads/icon_ad_position.hpp"
#include "game/ads/watch_video_get_coins.hpp"

namespace ringway {

rw::GameObject& buildIconAd(rw::Scene& scene, rw::GameObject* parent) {
  // Without a parent the icon brings its own canvas, drawn over the scene's interface, so that
  // every display point's icon is drawn and pressable wherever it is created.
  if (parent == nullptr) {
    rw::GameObject& overlay = scene.create(std::string(IconAdCanvasName));
    overlay.addComponent<rw::ui::RectTransform>().stretch();
    overlay.addComponent<rw::ui::Canvas>().sortingOrder = IconAdSortingOrder;
    // From here on the new canvas stands in as the parent, so the rest is the same for both cases.
    parent = &overlay;
  }
  rw::GameObject& root = scene.create("IconAd", parent);
  auto& frame = root.addComponent<rw::ui::RectTransform>();
  // The template's own place, top right under the coin counters; a scene's "IconAdPosition"
  // marker moves it. The size follows each picture's native size once it has arrived.
  frame.setAnchors({1.0F, 1.0F}, {1.0F, 1.0F});
  frame.pivot = {1.0F, 1.0F};
  // Anchor and pivot are both the top right corner, so the icon's own top right corner lies 24
  // units in from the right edge and 120 below the top.
  frame.setAnchoredPosition(-24.0F, -120.0F);
  frame.setSizeDelta(IconAdPlaceholderSize, IconAdPlaceholderSize);
  rw::GameObject& iconObject = scene.create("Icon", &root);
  // The image fills the root's frame, so resizing the root resizes the picture with it.
  iconObject.addComponent<rw::ui::RectTransform>().stretch();
  auto& image = iconObject.addComponent<rw::ui::Image>();
  auto& handler = root.addComponent<IconAdHandler>();
  handler.icon = image.handleAs<rw::ui::Image>();
  root.addComponent<IconAdPosition>();
  root.addComponent<rw::ui::Button>().onClick.addCall<IconAdHandler>(root.handle(),
                                                                     &IconAdHandler::IconAdDidPressed);
  return root;
}

// One `anchor` serves as both anchor points and as pivot: with {0, 0} the marker's lower left
// corner sits `position` away from the canvas's lower left corner.
rw::GameObject& placeIconAdMarker(rw::GameObject& canvasRoot, glm::vec2 anchor, glm::vec2 position) {
  rw::GameObject& marker = canvasRoot.scene().create(IconAdPosition::MarkerName, &canvasRoot);
  auto& frame = marker.addComponent<rw::ui::RectTransform>();
  frame.setAnchors(anchor, anchor);
  frame.pivot = anchor;
  frame.anchoredPosition = position;
  frame.setSizeDelta(IconAdPlaceholderSize, IconAdPlaceholderSize);
  return marker;
}

rw::GameObject& placeAdFramework(rw::Scene& scene) {
  rw::GameObject& controller = scene.create(std::string(AdControllerObjectName));
  controller.addComponent<AdInitializer>().IconAdGO = &buildIconAd;
  return controller;
}

rw::GameObject& placeWatchVideoButton(rw::Scene& scene, rw::GameObject& parent) {
  rw::GameObject& watcher = scene.create("WatchVideo", &parent);
  rw::GameObject& button = scene.create("WatchVideoButton", &watcher);
  scene.create("Caption", &button).addComponent<rw::ui::Text>().text = "Watch a video: +1000 coins";
  button.addComponent<rw::ui::Image>();
  auto& watch = watcher.addComponent<WatchVideoGetCoins>();
  watch.UI = button.handle();
  button.addComponent<rw::ui::Button>().onClick.addCall<WatchVideoGetCoins>(
      watcher.handle(), &WatchVideoGetCoins::WatchVideoAndGetCoins);
  // The button starts hidden. `WatchVideoGetCoins` sits on the parent object, which stays active,
  // and reaches the button through the `UI` handle.
  button.setActive(false);
  return watcher;
}

}  // namespace ringway
