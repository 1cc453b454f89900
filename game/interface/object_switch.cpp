#include "game/interface/object_switch.hpp"

#include "engine/core/game_object.hpp"

namespace ringway {

void setAllActive(const std::vector<rw::ObjectHandle>& objects, bool active) {
  // A copy: activating one object may run code that edits the list.
  for (const rw::ObjectHandle& h : std::vector<rw::ObjectHandle>(objects)) {
    if (rw::GameObject* o = h.get()) {
      o->setActive(active);
    }
  }
}

void setActive(const rw::ObjectHandle& object, bool active) {
  if (rw::GameObject* o = object.get()) {
    o->setActive(active);
  }
}

}  // namespace ringway
