/*
 * Keeps a list of toggle handles and turns toggles off on the group's behalf. A toggle calls in
 * when it joins, leaves or turns on, and the group answers a switch-on by calling `setIsOn(false)`
 * on the others, which in turn asks the group whether switching off is allowed. The `forcingOff_`
 * counter settles that circle: while a pass runs, the answer is yes.
 */
#include "engine/ui/toggle_group.hpp"

#include <algorithm>

#include "engine/ui/toggle.hpp"

namespace rw::ui {

namespace {
bool counts(const Toggle* toggle) {
  return toggle != nullptr && toggle->isActiveAndEnabled();
}
}  // namespace

bool ToggleGroup::anyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Handle<Toggle>& h) {
    const Toggle* t = h.get();
    return counts(t) && t->isOn();
  });
}

bool ToggleGroup::anyOtherOn(const Toggle& toggle) const {
  return std::any_of(toggles_.begin(), toggles_.end(), [&toggle](const Handle<Toggle>& h) {
    const Toggle* t = h.get();
    return t != &toggle && counts(t) && t->isOn();
  });
}

std::vector<Handle<Toggle>> ToggleGroup::activeToggles() const {
  std::vector<Handle<Toggle>> on;
  for (const Handle<Toggle>& h : toggles_) {
    if (const Toggle* t = h.get(); counts(t) && t->isOn()) {
      on.push_back(h);
    }
  }
  return on;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
  const auto self = handleAs<ToggleGroup>();
  // A counter rather than a flag, since a listener may start another pass: the depth goes 1, 2, 1,
  // and the outer pass stays permitted after the inner one ends.
  ++forcingOff_;
  for (const Handle<Toggle>& h : std::vector<Handle<Toggle>>(toggles_)) {
    if (Toggle* t = h.get()) {
      t->setIsOn(false, notify);
    }
  }
  if (self) {  // a handler may have destroyed the group
    --forcingOff_;
  }
}

void ToggleGroup::add(Handle<Toggle> toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) {
    toggles_.push_back(toggle);
  }
}

void ToggleGroup::remove(const Handle<Toggle>& toggle) {
  // Handles whose toggle is gone are swept out on the same occasion.
  std::erase_if(toggles_, [&toggle](const Handle<Toggle>& h) { return h == toggle || !h; });
}

void ToggleGroup::toggleTurnedOn(const Toggle& toggle, bool notify) {
  // Handlers may rebind or destroy the group, so the pass runs over a copy.
  const auto self = handleAs<ToggleGroup>();
  const Handle<Toggle> turnedOn = toggle.handleAs<Toggle>();
  ++forcingOff_;
  for (const Handle<Toggle>& h : std::vector<Handle<Toggle>>(toggles_)) {
    if (Toggle* other = h.get(); other != nullptr && !(h == turnedOn) && other->isOn()) {
      other->setIsOn(false, notify);
    }
  }
  if (self) {
    --forcingOff_;
  }
}

}  // namespace rw::ui
