#include "game/interface/enable_when_all_enable.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "game/interface/object_switch.hpp"

namespace ringway {

void EnableWhenAllEnable::lateUpdate() {
  // Entries that are unset or gone do not hold the switch back; an empty list counts as all.
  const bool allActive = std::all_of(ToCheck.begin(), ToCheck.end(), [](const rw::ObjectHandle& h) {
    const rw::GameObject* o = h.get();
    return o == nullptr || o->activeSelf();
  });
  if (!allActive) {
    return;
  }
  const rw::ObjectHandle self = gameObject().handle();
  setAllActive(ToEnable, true);
  if (SelfDestructAfter) {
    if (rw::GameObject* own = self.get()) {
      engine().destroy(*own);
    }
  }
}

}  // namespace ringway
