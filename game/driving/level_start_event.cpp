/*
 * Invokes onLevelStart on the first update and ignores every later one.
 */
#include "game/driving/level_start_event.hpp"

namespace ringway {

void LevelStartEvent::update() {
  if (fired_) {
    return;
  }
  fired_ = true;
  onLevelStart.invoke();
}

}  // namespace ringway
