#include "game/ads/icon_ad_handler.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/ads/ad_framework.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/icon_picture.hpp"
#include "game/ads/web_page.hpp"

namespace ringway {
namespace {

/// How long the rotation waits before looking again when the settings list no icons.
constexpr float EmptyListRecheckSeconds = 1.0F;

}  // namespace

void IconAdHandler::describe(rw::TypeBuilder<IconAdHandler>& type) {
  type.op("IconAdDidPressed", &IconAdHandler::IconAdDidPressed);
}

std::string IconAdHandler::spriteName() const {
  return "IconAd/" + std::to_string(gameObject().handle().slotIndex());
}

void IconAdHandler::start() {
  // Without a positive delay from the settings the icon keeps its own: a delay of 0 would
  // download a picture every frame.
  if (AdInitializer::DelayPerIconAd > 0.0F) {
    DelayPerAd = AdInitializer::DelayPerIconAd;
  }
  engine().log().info("Icon Ad Handler Start");
  if (rw::ui::Image* image = icon.get()) {
    image->color = glm::vec4(1.0F, 1.0F, 1.0F, 0.0F);
  }
  startRoutine("IconRotation", rotate(handleAs<IconAdHandler>()));
}

void IconAdHandler::onDestroy() {
  if (AdFramework* framework = adFramework(engine())) {
    framework->pictures().erase(spriteName());
  }
}

rw::Routine IconAdHandler::rotate(rw::Handle<IconAdHandler> self) {
  // The routine stops with its object, so `self` holds for as long as it runs; the icon list
  // is read afresh at every step, so a newer settings file takes effect at the next icon.
  for (;;) {
    const std::vector<IconAd>& icons = AdInitializer::Icons;
    if (icons.empty()) {
      co_await rw::WaitSeconds{EmptyListRecheckSeconds};
      continue;
    }
    if (self->currentindex < 0 || self->currentindex >= static_cast<int>(icons.size())) {
      self->currentindex = 0;
    }
    const std::string url = icons[static_cast<std::size_t>(self->currentindex)].IconURL;
    AdFramework* framework = adFramework(self->engine());
    const rw::net::Download picture =
        framework != nullptr ? framework->fetchPicture(url)
                             : rw::net::Download::failed(url, "the ad framework is not installed");
    co_await picture;
    if (picture.reply().ok) {
      // A picture of up to 2048 px a side takes tens of milliseconds to decode.
      const PictureDecode decode = framework != nullptr ? framework->decodePicture(picture.reply().body)
                                                        : PictureDecode::now(picture.reply().body);
      if (!decode.done()) {
        co_await decode;
      }
      self->showPicture(url, std::move(decode.result()));
    } else {
      self->engine().log().error(picture.reply().error);
    }
    co_await rw::WaitSeconds{self->DelayPerAd};
    self->currentindex += 1;
    if (self->currentindex >= static_cast<int>(AdInitializer::Icons.size())) {
      self->currentindex = 0;
    }
  }
}

void IconAdHandler::showPicture(const std::string& url, DecodedPicture decoded) {
  if (!decoded.picture) {
    engine().log().error("Icon From URL " + url + " Skipped: " + decoded.error);
    return;
  }
  currentshowingiconindex = currentindex;
  engine().log().info("Done Icon From URL " + url);
  iconWidth = decoded.picture->width;
  iconHeight = decoded.picture->height;
  if (AdFramework* framework = adFramework(engine())) {
    framework->pictures().put(spriteName(), std::move(*decoded.picture));
  }
  if (rw::ui::Image* image = icon.get()) {
    image->sprite = spriteName();
    image->color = glm::vec4(1.0F);
  }
}

void IconAdHandler::IconAdDidPressed() {
  const std::vector<IconAd>& icons = AdInitializer::Icons;
  if (currentshowingiconindex < 0 || currentshowingiconindex >= static_cast<int>(icons.size())) {
    return;
  }
  const std::string& page = icons[static_cast<std::size_t>(currentshowingiconindex)].PlayStoreURL;
  engine().log().info(" Opening URL  " + page);
  openWebPage(engine(), page);
}

}  // namespace ringway
