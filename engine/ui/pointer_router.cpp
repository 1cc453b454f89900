/*
 * Turns mouse and touch input into presses, drags and releases, and remembers which control each
 * pointer holds. A press is recorded only when the hit test finds an interactable control; drag
 * and release look up that record by pointer id and do nothing without it. Controls are kept as
 * handles, because a handler may destroy one between two steps. An expanded drop-down list is
 * asked before any control.
 */
#include "engine/ui/pointer_router.hpp"

#include <algorithm>

#include "engine/core/input.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"

namespace rw::ui {

void PointerRouter::process(const Input& input, const HitTest& hitTest) {
  const glm::vec2 mouse = input.mousePosition();
  const bool mouseMoved = mouse != lastMouse_;
  lastMouse_ = mouse;
  // Until the mouse moves away from its initial (0, 0) or presses, it highlights nothing, so a run
  // with touches alone shows no stray hover.
  mouseSeen_ = mouseSeen_ || mouseMoved || input.mouseButtonDown(0);
  if (mouseSeen_) {
    hover(mouse, hitTest);
  }
  if (input.mouseButtonDown(0)) {
    press(MousePointer, mouse, hitTest);
  } else if (input.mouseButton(0) && mouseMoved) {
    drag(MousePointer, mouse);
  }
  // Tested apart from the press: a button that went down and up within one frame does both here,
  // and the quick click counts.
  if (input.mouseButtonUp(0)) {
    release(MousePointer, mouse, hitTest);
  }
  // Handlers may change the scene, but this frame's touches stay as they are until the next frame.
  for (const Touch& touch : input.touches()) {
    switch (touch.phase) {
      case TouchPhase::Began:
        press(touch.fingerId, touch.position, hitTest);
        break;
      case TouchPhase::Moved:
        drag(touch.fingerId, touch.position);
        break;
      case TouchPhase::Ended:
        release(touch.fingerId, touch.position, hitTest);
        break;
      case TouchPhase::Stationary:
        break;
    }
  }
}

Handle<Selectable> PointerRouter::pressed(int pointer) const {
  for (const Press& p : presses_) {
    if (p.pointer == pointer) {
      return p.control;
    }
  }
  return {};
}

void PointerRouter::listOpened(Handle<Dropdown> list) {
  // Opening a second list closes the first. The comparison keeps a list that reports itself twice
  // from being hidden.
  if (Dropdown* previous = openList_.get(); previous != nullptr && !(openList_ == list)) {
    previous->hide();
  }
  openList_ = list;
}

void PointerRouter::hover(glm::vec2 position, const HitTest& hitTest) {
  const HitResult hit = hitTest(position);
  // A control that may not react counts as nothing, so the previous highlight goes out over it.
  const Handle<Selectable> now = hit.interactable ? hit.control : Handle<Selectable>();
  if (now == hovered_) {
    return;
  }
  if (Selectable* old = hovered_.get()) {
    old->pointerInside_ = false;
  }
  if (Selectable* fresh = now.get()) {
    fresh->pointerInside_ = true;
  }
  hovered_ = now;
}

bool PointerRouter::pressOnOpenList(glm::vec2 position) {
  Dropdown* list = openList_.get();
  if (list == nullptr || !list->expanded()) {
    // A list that was closed or destroyed meanwhile is forgotten, and the press goes on to the
    // controls.
    openList_ = {};
    return false;
  }
  const auto count = static_cast<int>(list->options.size());
  for (int i = 0; i < count; ++i) {
    if (list->optionRect(i).contains(position)) {
      // The list is let go before the value is set, so that a list opened in response is not
      // cleared afterwards.
      list->hide();
      openList_ = {};
      list->setValue(i);
      return true;
    }
  }
  if (worldFrameOf(list->gameObject()).rect.contains(position)) {
    return false;  // the control's own click closes the list
  }
  // A press elsewhere only closes the list; returning true keeps it from the control underneath.
  list->hide();
  openList_ = {};
  return true;
}

void PointerRouter::press(int pointer, glm::vec2 position, const HitTest& hitTest) {
  std::erase_if(presses_, [pointer](const Press& p) { return p.pointer == pointer; });
  if (pressOnOpenList(position)) {
    return;
  }
  const HitResult hit = hitTest(position);
  Selectable* control = hit.interactable ? hit.control.get() : nullptr;
  if (control == nullptr) {
    return;  // nothing there, or swallowed by a control that may not react
  }
  // Recorded and counted before pointerPressed, so code run from there finds the press in place.
  presses_.push_back(Press{pointer, hit.control, position});
  ++control->pointersDown_;
  control->pointerPressed(position);
}

void PointerRouter::drag(int pointer, glm::vec2 position) {
  for (Press& p : presses_) {
    // A move to the same position is no drag. A new position is stored even when the control may
    // not react and gets no call.
    if (p.pointer == pointer && p.position != position) {
      p.position = position;
      if (Selectable* control = p.control.get(); control != nullptr && control->interactableInHierarchy()) {
        control->pointerDragged(position);
      }
      return;
    }
  }
}

void PointerRouter::release(int pointer, glm::vec2 position, const HitTest& hitTest) {
  auto it = std::find_if(presses_.begin(), presses_.end(),
                         [pointer](const Press& p) { return p.pointer == pointer; });
  if (it == presses_.end()) {
    return;
  }
  // Copied and erased before any handler runs, since a handler that causes another press or
  // release would invalidate the iterator.
  const Handle<Selectable> pressedControl = it->control;
  presses_.erase(it);
  Selectable* control = pressedControl.get();
  if (control == nullptr) {
    return;
  }
  // A count, not a flag: with two fingers on one control, lifting the first leaves 1.
  control->pointersDown_ = std::max(0, control->pointersDown_ - 1);
  control->pointerReleased(position);
  // Tested after pointerReleased, so the answer reflects what that call changed. Sliding off the
  // control before letting go gives no click.
  const HitResult hit = hitTest(position);
  if (hit.interactable && hit.control == pressedControl) {
    control->pointerClicked();
  }
}

}  // namespace rw::ui
