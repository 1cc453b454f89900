#include "engine/ui/event_trigger.hpp"

namespace rw::ui {

void EventTrigger::pointerPressed(glm::vec2 /*position*/) {
  ++held_;
  onPointerDown.invoke();
}

void EventTrigger::pointerReleased(glm::vec2 /*position*/) {
  // A press already ended by disabling the area has no release left to tell.
  if (held_ > 0) {
    --held_;
    onPointerUp.invoke();
  }
}

void EventTrigger::onDisable() {
  Selectable::onDisable();
  for (; held_ > 0; --held_) {
    onPointerUp.invoke();
  }
}

}  // namespace rw::ui
