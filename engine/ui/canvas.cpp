/*
 * Works out how many pixels a canvas unit covers, and keeps the canvas registered with the
 * interface system from `onEnable` to `onDisable`; where the engine has no such system, both do
 * nothing.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/ui/interface_system.hpp"

namespace rw::ui {

namespace {
constexpr float MinimumScale = 1e-4F;

// NaN, infinity, zero and negative numbers give `fallback`. `scaleFor` passes 0 as the fallback
// for sizes, so one comparison with 0 finds every unusable one before the divisions.
float positiveOr(float value, float fallback) {
  return std::isfinite(value) && value > 0.0F ? value : fallback;
}
}  // namespace

float Canvas::scaleFor(glm::vec2 screenSize) const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) {
    return std::max(positiveOr(constantScale, 1.0F), MinimumScale);
  }
  const float refWidth = positiveOr(referenceResolution.x, 0.0F);
  const float refHeight = positiveOr(referenceResolution.y, 0.0F);
  const float width = positiveOr(screenSize.x, 0.0F);
  const float height = positiveOr(screenSize.y, 0.0F);
  if (refWidth == 0.0F || refHeight == 0.0F || width == 0.0F || height == 0.0F) {
    return 1.0F;
  }
  if (scaleMode == CanvasScaleMode::Expand) {
    return std::max(std::min(width / refWidth, height / refHeight), MinimumScale);
  }
  const float match = std::isfinite(matchWidthOrHeight) ? std::clamp(matchWidthOrHeight, 0.0F, 1.0F) : 0.0F;
  // Blending logarithms makes opposite ratios cancel out: ratios of 2 and 0.5 have logs 1 and -1,
  // so a match of 0.5 gives exp2(0) = 1, where a plain average would give 1.25.
  const float logWidth = std::log2(width / refWidth);
  const float logHeight = std::log2(height / refHeight);
  return std::max(std::exp2(logWidth + (logHeight - logWidth) * match), MinimumScale);
}

void Canvas::onEnable() {
  if (auto* system = engine().system<InterfaceSystem>()) {
    system->addCanvas(handleAs<Canvas>());
  }
}

void Canvas::onDisable() {
  if (auto* system = engine().system<InterfaceSystem>()) {
    system->removeCanvas(handleAs<Canvas>());
  }
}

}  // namespace rw::ui
