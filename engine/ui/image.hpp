#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/component.hpp"

namespace rw::ui {

/// How an image fills its rectangle.
enum class ImageType : std::uint8_t {
  /// The whole sprite stretched over the rectangle.
  Simple,
  /// Corners kept, edges and centre stretched.
  Sliced,
  /// The sprite repeated at its native size.
  Tiled,
  /// Only the share `fillAmount` of the rectangle is drawn.
  Filled,
};

/// An interface picture: a sprite tinted by `color`, optionally shown partly by `fillAmount`.
class Image : public Component {
 public:
  static constexpr std::string_view TypeName = "Image";
  std::string sprite;
  glm::vec4 color{1.0F};
  /// Share of the image shown, 0..1 (progress bars).
  float fillAmount = 1.0F;
  ImageType type = ImageType::Simple;
  /// Sliced images: the width of the sprite's border, in sprite pixels, the same on every side.
  /// Corners keep their shape; edges stretch along one axis, the middle along both.
  float sliceBorder = 0.0F;
  /// Sliced images: canvas units one sprite pixel of the border takes (the interface's frames are
  /// drawn at twice the size they usually show at, hence 0.5).
  float sliceScale = 0.5F;
  bool preserveAspect = false;
  /// Whether the image catches touches.
  bool raycastTarget = true;
  /// Touches on sprite pixels whose opacity is below this pass through (0: the whole rectangle
  /// catches them; above 1: nothing does). Needs the sprite's pixels: a sprite that cannot be read
  /// is logged once and then catches touches on its whole rectangle.
  float alphaHitTestMinimumThreshold = 0.0F;

  void setFillAmount(float amount);
  /// Sizes the object's rectangle to the sprite's pixel size. False (and logged once per sprite)
  /// when the sprite cannot be read or the object has no `RectTransform`.
  bool setNativeSize();
};

}  // namespace rw::ui
