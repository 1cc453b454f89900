/*
 * Deactivates its own game object, and with it the overlay, when the registered operation
 * HideBlackOUT is called.
 */
#include "game/menus/black_out_controller.hpp"

#include "engine/core/game_object.hpp"

namespace ringway {

void BlackOutController::describe(rw::TypeBuilder<BlackOutController>& type) {
  type.op("HideBlackOUT", &BlackOutController::HideBlackOUT);
}

void BlackOutController::HideBlackOUT() {
  gameObject().setActive(false);
}

}  // namespace ringway
