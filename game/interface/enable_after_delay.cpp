/*
 * Schedules a single Enable call at start; Enable is also a registered operation, so the objects
 * can be shown earlier.
 */
#include "game/interface/enable_after_delay.hpp"

#include "game/interface/object_switch.hpp"

namespace ringway {

void EnableAfterDelay::describe(rw::TypeBuilder<EnableAfterDelay>& type) {
  type.op("Enable", &EnableAfterDelay::Enable);
}

void EnableAfterDelay::start() {
  invoke(&EnableAfterDelay::Enable, Delay);
}

void EnableAfterDelay::Enable() {
  setAllActive(Objects, true);
}

}  // namespace ringway
