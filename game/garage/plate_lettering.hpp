#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/material.hpp"
#include "engine/render/pixel_image.hpp"
#include "engine/ui/text.hpp"
#include "game/garage/vehicle_skins.hpp"

namespace rw::ui {
class FontSet;
}

namespace ringway {

/// Paints a number plate's text onto the plate itself: the plate's material samples an image of
/// the text in the plate style's colours, painted again only when the text or the style changes.
/// Where nothing draws (no interface fonts) the plate shows the style's plain colour. The company
/// name's door signs are lettered the same way, in colours of their own.
class PlateLettering : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "PlateLettering";

  /// The plate's text, which the garage and the driving level fill in.
  rw::Handle<rw::ui::Text> Source;
  /// The plate's own material (its main texture becomes the lettering).
  rw::render::MaterialRef Material;
  /// Index into `plateStyles()`; out of range: style 0.
  int Style = 0;
  /// Colours of its own instead of the plate styles (then `Style` is not used).
  std::optional<PlateStyle> OwnColours;
  /// Shown only while there is a text (door signs); a plate stays on, blank.
  std::vector<rw::ObjectHandle> HideWhenEmpty;
  /// The lettering image's size in pixels: the surface's shape, enough for letters seen up close
  /// in the garage.
  glm::ivec2 ImageSize{256, 64};
  /// The faces to letter with; null: the interface's.
  std::shared_ptr<const rw::ui::FontSet> Fonts;

  void update() override;
  /// Paints now if the text or style changed since the last painting.
  void refresh();
  /// The image painted last; null before the first painting.
  [[nodiscard]] const rw::render::PixelImageRef& image() const { return image_; }

 private:
  rw::render::PixelImageRef image_;
  std::string paintedText_;
  int paintedStyle_ = 0;
  bool painted_ = false;
};

}  // namespace ringway
