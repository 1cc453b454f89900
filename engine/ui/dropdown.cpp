/*
 * Holds a drop-down's chosen index and whether its list is open. Changes made through setValue,
 * addOptions and clearOptions end in refreshShownValue, which brings the caption up to date; code
 * that edits the public options directly has to call it itself. Opening hands the control to the
 * interface system, while closing only clears the flag.
 */
#include "engine/ui/dropdown.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/ui/interface_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace rw::ui {

void Dropdown::describe(TypeBuilder<Dropdown>& type) {
  type.op("SetValue", &Dropdown::setValue).op("Show", &Dropdown::show).op("Hide", &Dropdown::hide);
}

void Dropdown::setValue(int index, bool notify) {
  if (options.empty()) {
    return;
  }
  // With three entries, 7 becomes 2 and -1 becomes 0. The empty check above keeps the upper bound
  // from falling to -1, below the lower one.
  const int next = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
  if (next == value_) {
    return;
  }
  value_ = next;
  refreshShownValue();
  if (notify) {
    onValueChanged.invoke(next);  // a copy: a handler may destroy the drop-down
  }
}

void Dropdown::addOptions(const std::vector<std::string>& entries) {
  options.insert(options.end(), entries.begin(), entries.end());
  refreshShownValue();
}

void Dropdown::clearOptions() {
  options.clear();
  value_ = 0;
  refreshShownValue();
}

void Dropdown::refreshShownValue() {
  if (Text* caption = captionText.get()) {
    const bool inRange = value_ >= 0 && value_ < static_cast<int>(options.size());
    caption->text = inRange ? options[static_cast<std::size_t>(value_)] : std::string();
  }
}

void Dropdown::show() {
  if (expanded_ || !isActiveAndEnabled()) {
    return;
  }
  expanded_ = true;
  if (auto* system = engine().system<InterfaceSystem>()) {
    system->listOpened(handleAs<Dropdown>());
  }
}

void Dropdown::hide() {
  expanded_ = false;
}

// Screen y grows upwards, so rows step down from the control's lower edge: for a control from y
// 100 to 130, row 0 spans 70 to 100 and row 1 spans 40 to 70.
Rect Dropdown::optionRect(int index) const {
  const Rect own = worldFrameOf(gameObject()).rect;
  const float rowHeight = own.size().y;
  Rect row = own;
  row.max.y = own.min.y - rowHeight * static_cast<float>(index);
  row.min.y = row.max.y - rowHeight;
  return row;
}

bool Dropdown::click() {
  if (!clickable()) {
    return false;
  }
  pointerClicked();
  return true;
}

void Dropdown::start() {
  refreshShownValue();
}

void Dropdown::onDisable() {
  Selectable::onDisable();
  hide();
}

void Dropdown::pointerClicked() {
  if (expanded_) {
    hide();
  } else {
    show();
  }
}

}  // namespace rw::ui
