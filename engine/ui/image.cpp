/*
 * Limits an image's fill share and fits its rectangle to the sprite's pixel size, which is looked
 * up through the interface system's sprite library.
 */
#include "engine/ui/image.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/ui/interface_system.hpp"
#include "engine/ui/rect_transform.hpp"

namespace rw::ui {

void Image::setFillAmount(float amount) {
  fillAmount = std::clamp(amount, 0.0F, 1.0F);
}

bool Image::setNativeSize() {
  auto* layout = gameObject().getComponent<RectTransform>();
  if (layout == nullptr) {
    engine().log().warning("Image '" + gameObject().name() + "' has no RectTransform to size");
    return false;
  }
  auto* system = engine().system<InterfaceSystem>();
  if (system == nullptr) {
    engine().log().warning("Image '" + gameObject().name() + "': sprite sizes need the interface system");
    return false;
  }
  // The size is written only after each lookup has succeeded, so a failed call leaves the
  // rectangle as it was.
  const SpriteData* data = system->sprites().find(sprite);
  if (data == nullptr) {
    return false;
  }
  layout->sizeDelta = glm::vec2(static_cast<float>(data->width), static_cast<float>(data->height));
  return true;
}

}  // namespace rw::ui
