#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/ui/hit_test.hpp"

namespace rw {
class Input;
}

namespace rw::ui {

class Dropdown;
class Selectable;

/// Turns the frame's pointer and touches into control events: a press on a control marks it
/// pressed (a slider takes the pointer's value), moving while held drags it, and a release over the
/// same control that was pressed clicks it. The mouse pointer, once it has moved or pressed, also
/// highlights the interactable control under it. An open drop-down list takes the next press.
class PointerRouter {
 public:
  using HitTest = std::function<HitResult(glm::vec2)>;
  /// The mouse pointer's id; touches use their finger ids.
  static constexpr int MousePointer = -1;

  void process(const Input& input, const HitTest& hitTest);

  [[nodiscard]] Handle<Selectable> hovered() const { return hovered_; }
  /// The control a pointer holds pressed, or empty.
  [[nodiscard]] Handle<Selectable> pressed(int pointer) const;
  void listOpened(Handle<Dropdown> list);

  void press(int pointer, glm::vec2 position, const HitTest& hitTest);
  void drag(int pointer, glm::vec2 position);
  void release(int pointer, glm::vec2 position, const HitTest& hitTest);

 private:
  struct Press {
    int pointer = 0;
    Handle<Selectable> control;
    glm::vec2 position{0.0F};
  };
  void hover(glm::vec2 position, const HitTest& hitTest);
  /// True when the open list took the press.
  bool pressOnOpenList(glm::vec2 position);

  std::vector<Press> presses_;
  Handle<Selectable> hovered_;
  Handle<Dropdown> openList_;
  bool mouseSeen_ = false;
  glm::vec2 lastMouse_{0.0F};
};

}  // namespace rw::ui
