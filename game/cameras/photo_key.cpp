/*
 * Takes one picture per key release, and does nothing while shooter is empty.
 */
#include "game/cameras/photo_key.hpp"

#include "engine/core/engine.hpp"

namespace ringway {

void PhotoKey::update() {
  if (!engine().input().keyUp(Key)) {
    return;
  }
  if (ScreenShotScript* tool = shooter.get()) {
    tool->TakeScreenShot();
  }
}

}  // namespace ringway
