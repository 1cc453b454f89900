/*
 * Looks up the two screen effects separately, so a camera carrying just one of them still has that
 * one switched.
 */
#include "game/effects/gray_scale_effect.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/screen_effects.hpp"

namespace ringway {

void setGrayScaleEffect(rw::GameObject& camera, bool on) {
  if (auto* grey = camera.getComponentInChildren<rw::render::GrayscaleEffect>(true)) {
    grey->setEnabled(on);
  }
  if (auto* blur = camera.getComponentInChildren<rw::render::BlurEffect>(true)) {
    blur->setEnabled(on);
  }
}

}  // namespace ringway
