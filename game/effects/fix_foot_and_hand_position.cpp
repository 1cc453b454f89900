/*
 * Snaps each limb object onto its target through a table of handle pairs that is built afresh on
 * every call.
 */
#include "game/effects/fix_foot_and_hand_position.hpp"

#include <array>
#include <utility>

#include "engine/core/game_object.hpp"

namespace ringway {

void fixFootAndHandPosition::lateUpdate() {
  const std::array<std::pair<const rw::ObjectHandle*, const rw::ObjectHandle*>, 4> pins{{
      {&leftHandPosition, &leftHandPositionTarget},
      {&rightHandPosition, &rightHandPositionTarget},
      {&leftFootPosition, &leftFootPositionTarget},
      {&rightFootPosition, &rightFootPositionTarget},
  }};
  for (const auto& [limb, target] : pins) {
    // Handles are resolved every frame, so an object that has gone away drops out with its own
    // pair alone.
    rw::GameObject* l = limb->get();
    const rw::GameObject* t = target->get();
    if (l != nullptr && t != nullptr) {
      l->transform().setPosition(t->transform().position());
    }
  }
}

}  // namespace ringway
