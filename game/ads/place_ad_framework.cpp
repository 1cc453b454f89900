#include "game/ads/place_ad_framework.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/icon_ad_handler.hpp"
#include "game/ads/icon_ad_position.hpp"
#include "game/ads/watch_video_get_coins.hpp"

namespace ringway {

rw::GameObject& buildIconAd(rw::Scene& scene, rw::GameObject* parent) {
  rw::GameObject& root = scene.create("IconAd", parent);
  rw::GameObject& iconObject = scene.create("Icon", &root);
  auto& image = iconObject.addComponent<rw::ui::Image>();
  auto& handler = root.addComponent<IconAdHandler>();
  handler.icon = image.handleAs<rw::ui::Image>();
  root.addComponent<IconAdPosition>();
  root.addComponent<rw::ui::Button>().onClick.addCall(root.handle(), "IconAdHandler", "IconAdDidPressed");
  return root;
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
  button.addComponent<rw::ui::Button>().onClick.addCall(watcher.handle(), "WatchVideoGetCoins",
                                                        "WatchVideoAndGetCoins");
  button.setActive(false);
  return watcher;
}

}  // namespace ringway
