#pragma once

#include <filesystem>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "game/ads/icon_picture.hpp"
#include "game/ads/icon_sprite_file.hpp"

namespace ringway {

/// The icon advertisement: downloads the pictures of the ad controller's `Icons` one after the
/// other and shows each for `DelayPerAd` seconds; pressing it opens the shown icon's page. A
/// picture that fails to download or decode is skipped: the previous one (or nothing) stays
/// for its time and the rotation moves on.
///
/// The picture is put in the framework's `PictureStore` under this icon's own sprite name,
/// which `icon` then shows.
class IconAdHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "IconAdHandler";
  static void describe(rw::TypeBuilder<IconAdHandler>& type);

  rw::Handle<rw::ui::Image> icon;
  /// The icon being loaded or shown next.
  int currentindex = 0;
  /// Seconds per icon: the settings' `DelayPerIconAd` when that is positive.
  float DelayPerAd = 5.0F;
  /// The icon on screen; -1 before the first picture has arrived.
  int currentshowingiconindex = -1;
  /// The shown picture's native size in pixels (0 before the first).
  int iconWidth = 0;
  int iconHeight = 0;

  void start() override;
  void onDestroy() override;
  void IconAdDidPressed();

  [[nodiscard]] std::string spriteName() const;
  /// The file the shown picture was written to for the interface to draw; empty before the first.
  std::filesystem::path spriteFile;

 private:
  static rw::Routine rotate(rw::Handle<IconAdHandler> self);
  void showPicture(const std::string& url, const IconSpriteWrite& written);
};

}  // namespace ringway
