/*
 * Writes the threshold to the image once, at start; an object without an image is left alone.
 */
#include "game/interface/image_alpha_hit_threshold.hpp"

#include "engine/core/game_object.hpp"

namespace ringway {

void ImageAlphaHitThreshold::start() {
  theButton = gameObject().getHandle<rw::ui::Image>();
  if (rw::ui::Image* image = theButton.get()) {
    image->alphaHitTestMinimumThreshold = Threshold;
  }
}

}  // namespace ringway
