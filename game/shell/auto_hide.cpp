/*
 * Starts a fresh timer on each enable; when it runs out, Hide calls the named component's
 * operation, or deactivates the object if that component is not found.
 */
#include "game/shell/auto_hide.hpp"

#include "engine/core/game_object.hpp"

namespace ringway {

void AutoHide::describe(rw::TypeBuilder<AutoHide>& type) {
  type.op("Hide", &AutoHide::Hide);
}

void AutoHide::onEnable() {
  // Drops a call still pending from an earlier showing, which would hide the object too soon.
  cancelInvoke(&AutoHide::Hide);
  invoke(&AutoHide::Hide, seconds);
}

void AutoHide::Hide() {
  if (!hideType.empty()) {
    if (rw::Component* target = gameObject().findComponent(hideType)) {
      target->call(hideOperation);
      return;
    }
  }
  gameObject().setActive(false);
}

}  // namespace ringway
