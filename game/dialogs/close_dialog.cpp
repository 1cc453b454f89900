/*
 * Restores normal time and queues the handler's own object for destruction, which ends a dialog.
 */
#include "game/dialogs/close_dialog.hpp"

#include "engine/core/engine.hpp"

namespace ringway {

void closeDialog(rw::Component& handler) {
  handler.engine().setTimeScale(1.0F);
  handler.engine().destroy(handler.gameObject());
}

}  // namespace ringway
