#include "game/ads/icon_ad_handler.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/platform.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ads/ad_framework.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/icon_picture.hpp"
#include "game/ads/icon_sprite_file.hpp"
#include "game/ads/packaged_picture.hpp"
#include "game/ads/web_page.hpp"

namespace ringway {
namespace {

/// How long the rotation waits before looking again when the settings list no icons.
constexpr float EmptyListRecheckSeconds = 1.0F;

/// Pictures up to this many pixels are written within the frame (well under a millisecond), so
/// that an icon of the usual size shows in the same frame on every run; larger ones go to a worker.
constexpr long SmallPicturePixels = 256L * 256L;

bool smallPicture(const Picture& picture) {
  return static_cast<long>(picture.width) * picture.height <= SmallPicturePixels;
}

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
  if (!spriteFile.empty()) {
    removeIconSprite(spriteFile);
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
      // A picture of up to 2048 px a side takes tens of milliseconds to decode, so downloads are
      // decoded on a worker; the game's own packaged icons are small and decode within the frame,
      // which keeps what a run shows the same from one run to the next.
      const bool onWorker = framework != nullptr && !isPackagedPicture(url);
      const PictureDecode decode = onWorker ? framework->decodePicture(picture.reply().body)
                                            : PictureDecode::now(picture.reply().body);
      if (!decode.done()) {
        co_await decode;
      }
      DecodedPicture& decoded = decode.result();
      if (!decoded.picture) {
        self->engine().log().error("Icon From URL " + url + " Skipped: " + decoded.error);
      } else {
        const IconSpriteWrite written = IconSpriteWrite::start(
            self->engine().platform().dataFolder() / "icon_ads",
            "icon_" + std::to_string(self->gameObject().handle().slotIndex()), std::move(*decoded.picture),
            framework != nullptr && framework->picturesOnWorker() && !smallPicture(*decoded.picture));
        if (!written.done()) {
          co_await written;
        }
        self->showPicture(url, written);
      }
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

void IconAdHandler::showPicture(const std::string& url, const IconSpriteWrite& written) {
  if (!written.file()) {
    engine().log().error("Icon From URL " + url + " cannot be shown: " + written.error());
    return;
  }
  Picture& picture = written.picture();
  currentshowingiconindex = currentindex;
  engine().log().info("Done Icon From URL " + url);
  iconWidth = picture.width;
  iconHeight = picture.height;
  if (AdFramework* framework = adFramework(engine())) {
    framework->pictures().put(spriteName(), std::move(picture));
  }
  if (rw::ui::Image* image = icon.get()) {
    image->sprite = written.file()->string();
    image->color = glm::vec4(1.0F);
  }
  if (!spriteFile.empty()) {
    removeIconSprite(spriteFile);
  }
  spriteFile = *written.file();
  // The icon is drawn at the picture's native size: the advertisement's rectangle (which the
  // image fills and the button hit-tests) takes it.
  if (auto* frame = gameObject().getComponent<rw::ui::RectTransform>()) {
    frame->setSizeDelta(static_cast<float>(iconWidth), static_cast<float>(iconHeight));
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
