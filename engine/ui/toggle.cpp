/*
 * Keeps a toggle's on/off state in step with its group, if it has one. A click goes through
 * `setIsOn`, where the group may refuse a switch-off or, on a switch-on, turns its other toggles
 * off before this one's listeners run. Joining a group while on starts that same pass.
 */
#include "engine/ui/toggle.hpp"

#include <utility>

#include "engine/ui/toggle_group.hpp"

namespace rw::ui {

void Toggle::describe(TypeBuilder<Toggle>& type) {
  type.op("Click", &Toggle::click);
}

void Toggle::setIsOn(bool on, bool notify) {
  if (on == isOn_) {
    return;
  }
  ToggleGroup* group = group_.get();
  const bool groupInForce = group != nullptr && group->isActiveAndEnabled() && isActiveAndEnabled();
  if (!on && groupInForce && !group->switchingOffAllowed() && !group->anyOtherOn(*this)) {
    return;
  }
  // Set before the group's pass, so the other toggles' listeners already see this one as on.
  isOn_ = on;
  if (on && groupInForce) {
    const auto self = handleAs<Toggle>();
    group->toggleTurnedOn(*this, notify);
    if (!self) {
      return;  // a handler of another toggle destroyed this one
    }
  }
  if (notify) {
    const bool now = isOn_;  // a handler may destroy this toggle: the others get a copy
    onValueChanged.invoke(now);
  }
}

bool Toggle::click() {
  if (!clickable()) {
    return false;
  }
  pointerClicked();
  return true;
}

void Toggle::pointerClicked() {
  setIsOn(!isOn_);
}

void Toggle::setGroup(Handle<ToggleGroup> group) {
  if (ToggleGroup* old = group_.get()) {
    old->remove(handleAs<Toggle>());
  }
  group_ = group;
  if (ToggleGroup* now = group_.get()) {
    now->add(handleAs<Toggle>());
    if (isOn_ && now->isActiveAndEnabled() && isActiveAndEnabled()) {
      now->toggleTurnedOn(*this, true);
    }
  }
}

void Toggle::onDestroy() {
  if (ToggleGroup* group = group_.get()) {
    group->remove(handleAs<Toggle>());
  }
}

}  // namespace rw::ui
