/*
 * Derives a control's visual state and colour on demand from its own flags, the UI groups above it
 * and the stored pointer state. Both hierarchy queries share one upward walk and differ only in
 * the group flag that stops it. No state or colour is cached, so a changed group shows at the next
 * call.
 */
#include "engine/ui/selectable.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/ui_group.hpp"

namespace rw::ui {

namespace {
/// Walks the enabled groups from the object up; `refuse` decides whether one of them stops it.
template <class Refuse>
bool noGroupAbove(const GameObject& object, Refuse refuse) {
  // Starts at the object itself, so a group on the control's own object counts too.
  for (const GameObject* o = &object; o != nullptr; o = o->parent().get()) {
    if (const auto* group = o->getComponent<UIGroup>();
        group != nullptr && group->enabled() && refuse(*group)) {
      return false;
    }
  }
  return true;
}
}  // namespace

bool Selectable::interactableInHierarchy() const {
  return interactable && isActiveAndEnabled() &&
         noGroupAbove(gameObject(), [](const UIGroup& g) { return !g.interactable; });
}

bool Selectable::clickable() const {
  return interactableInHierarchy() &&
         noGroupAbove(gameObject(), [](const UIGroup& g) { return !g.blocksRaycasts; });
}

SelectionState Selectable::currentState() const {
  if (!interactableInHierarchy()) {
    return SelectionState::Disabled;
  }
  // Checked before hover: a held control stays Pressed even when `pointerInside_` is false.
  if (pointerDown()) {
    return SelectionState::Pressed;
  }
  return pointerInside_ ? SelectionState::Highlighted : SelectionState::Normal;
}

glm::vec4 Selectable::currentColor() const {
  switch (currentState()) {
    case SelectionState::Highlighted:
      return colors.highlightedColor * colors.colorMultiplier;
    case SelectionState::Pressed:
      return colors.pressedColor * colors.colorMultiplier;
    case SelectionState::Disabled:
      return colors.disabledColor * colors.colorMultiplier;
    case SelectionState::Normal:
      break;
  }
  return colors.normalColor * colors.colorMultiplier;
}

// Clears the pointer state so a control enabled again does not start out highlighted or pressed.
void Selectable::onDisable() {
  pointerInside_ = false;
  pointersDown_ = 0;
}

}  // namespace rw::ui
