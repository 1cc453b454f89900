/*
 * Deactivates the object it sits on when the registered operation HideBO is called.
 */
#include "game/menus/black_out.hpp"

#include "engine/core/game_object.hpp"

namespace ringway {

void BlackOut::describe(rw::TypeBuilder<BlackOut>& type) {
  type.op("HideBO", &BlackOut::HideBO);
}

void BlackOut::HideBO() {
  gameObject().setActive(false);
}

}  // namespace ringway
