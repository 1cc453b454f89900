#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.hpp"

namespace rw::ui {

enum class CanvasScaleMode : std::uint8_t {
  /// Canvas units are pixels times `constantScale`.
  ConstantPixelSize,
  /// Canvas units scale with the screen against `referenceResolution`.
  ScaleWithScreenSize,
  /// Canvas units scale so that the whole reference resolution fits the screen: by the smaller of
  /// the two ratios, leaving room at the sides of a wider screen (or above a taller one).
  Expand,
};

/// The root of an interface tree: it covers the whole screen and scales the canvas units of the
/// rectangles below it to pixels. Canvases that are enabled register with the interface system,
/// which hit-tests them front to back (higher `sortingOrder` first, then the later one registered).
/// A canvas inside another canvas is laid out as an ordinary rectangle of the outer one.
class Canvas : public Component {
 public:
  static constexpr std::string_view TypeName = "Canvas";

  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  /// The screen size the interface was laid out for.
  glm::vec2 referenceResolution{1280.0F, 720.0F};
  /// 0 scales with the width, 1 with the height, values between blend the two on a log scale,
  /// so a screen of another shape scales by a geometric mean of both ratios.
  float matchWidthOrHeight = 0.5F;
  float constantScale = 1.0F;
  int sortingOrder = 0;

  /// Pixels per canvas unit on a screen of `screenSize` pixels (never 0 or negative).
  [[nodiscard]] float scaleFor(glm::vec2 screenSize) const;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace rw::ui
