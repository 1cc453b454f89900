/*
 * Decides whether a group of interface objects is acting as a dialog right now, and adds it to or
 * removes it from the interface system as it is enabled or disabled.
 */
#include "engine/ui/ui_group.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/ui/interface_system.hpp"

namespace rw::ui {

void UIGroup::setAlpha(float value) {
  alpha = std::clamp(value, 0.0F, 1.0F);
}

bool UIGroup::modalShown() const {
  // The negated comparison also takes a NaN alpha as hidden.
  if (!modal || !blocksRaycasts || !(alpha > 0.0F) || !isActiveAndEnabled()) {
    return false;
  }
  // A group further up that hides or lets touches through takes the dialog with it.
  for (const GameObject* o = gameObject().parent().get(); o != nullptr; o = o->parent().get()) {
    // Disabled outer groups are passed over and have no say.
    if (const auto* outer = o->getComponent<UIGroup>(); outer != nullptr && outer->enabled()) {
      if (!(outer->alpha > 0.0F) || !outer->blocksRaycasts) {
        return false;
      }
    }
  }
  return true;
}

void UIGroup::onEnable() {
  if (auto* system = engine().system<InterfaceSystem>()) {
    system->addGroup(handleAs<UIGroup>());
  }
}

void UIGroup::onDisable() {
  if (auto* system = engine().system<InterfaceSystem>()) {
    system->removeGroup(handleAs<UIGroup>());
  }
}

}  // namespace rw::ui
