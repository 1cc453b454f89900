#include "engine/ui/button.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/ui_group.hpp"

namespace rw::ui {

bool Button::clickable() const {
  if (!interactable || !isActiveAndEnabled()) {
    return false;
  }
  for (GameObject* o = &gameObject(); o != nullptr; o = o->parent().get()) {
    if (const auto* group = o->getComponent<UIGroup>(); group != nullptr && group->enabled()) {
      if (!group->interactable || !group->blocksRaycasts) {
        return false;
      }
    }
  }
  return true;
}

bool Button::click() {
  if (!clickable()) {
    return false;
  }
  onClick.invoke();
  return true;
}

}  // namespace rw::ui
