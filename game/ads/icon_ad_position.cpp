#include "game/ads/icon_ad_position.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace ringway {

void IconAdPosition::start() {
  rw::Scene* scene = engine().scenes().active();
  rw::GameObject* marker = scene != nullptr ? scene->findAny(MarkerName) : nullptr;
  if (marker != nullptr && marker != &gameObject()) {
    transform().localPosition = marker->transform().localPosition;
  }
}

}  // namespace ringway
