/*
 * Switches the listed objects on; disabling does not hide them again.
 */
#include "game/interface/enable_when_enabled.hpp"

#include "game/interface/object_switch.hpp"

namespace ringway {

void EnableWhenEnabled::onEnable() {
  setAllActive(ToEnable, true);
}

}  // namespace ringway
