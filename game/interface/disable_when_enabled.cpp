/*
 * Switches the listed objects off on enable; disabling does not restore them.
 */
#include "game/interface/disable_when_enabled.hpp"

#include "game/interface/object_switch.hpp"

namespace ringway {

void DisableWhenEnabled::onEnable() {
  setAllActive(ToDisable, false);
}

}  // namespace ringway
