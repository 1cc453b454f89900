/*
 * Fires `onClick` by two routes: `click` tests `clickable()` first and reports the outcome,
 * `pointerClicked` invokes it directly.
 */
#include "engine/ui/button.hpp"

namespace rw::ui {

void Button::describe(TypeBuilder<Button>& type) {
  type.op("Click", &Button::click);
}

bool Button::click() {
  if (!clickable()) {
    return false;
  }
  onClick.invoke();
  return true;
}

void Button::pointerClicked() {
  onClick.invoke();
}

}  // namespace rw::ui
