#pragma once

#include "engine/core/component.hpp"
#include "engine/core/input.hpp"

namespace rw::ui {

/// A key that clicks the button on this object, for players on a keyboard: the press goes
/// through `Button::click`, so a hidden, disabled or blocked button ignores it, and while a modal
/// dialog is shown only buttons inside the frontmost one answer, as a pointer would find them.
class KeyShortcut : public Component {
 public:
  static constexpr std::string_view TypeName = "KeyShortcut";
  Key key = Key::Escape;

  void update() override;
};

}  // namespace rw::ui
