/*
 * Places the object once per enable, so it does not follow a target that moves later; without a
 * target it stays put.
 */
#include "game/effects/stand_beside.hpp"

#include "engine/core/game_object.hpp"

namespace ringway {

void StandBeside::onEnable() {
  const rw::GameObject* beside = target.get();
  if (beside == nullptr) {
    return;
  }
  transform().setPosition(beside->transform().position() + offset);
  transform().setRotation(rw::Transform::fromEuler({0.0F, heading, 0.0F}));
}

}  // namespace ringway
