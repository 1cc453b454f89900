/*
 * Hands the whole motion to one looping tween at start, so no update is needed here.
 */
#include "game/effects/rotation_toand_fro.hpp"

#include "engine/core/game_object.hpp"
#include "tween/tween_layer.hpp"

namespace ringway {

void RotationToandFro::start() {
  rw::tween::rotateLocalTo(gameObject(), Rotation, AnimationTime,
                           {rw::tween::Ease::InOutCubic, rw::tween::Loop::PingPong});
}

}  // namespace ringway
