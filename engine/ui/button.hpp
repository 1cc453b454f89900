#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event_list.hpp"

namespace rw::ui {

/// A pressable control; its click runs `onClick`.
class Button : public Component {
 public:
  static constexpr std::string_view TypeName = "Button";
  bool interactable = true;
  EventList onClick;

  /// Whether a click would reach this button now: active, interactable, and no group above it
  /// that is not interactable or lets touches through.
  [[nodiscard]] bool clickable() const;
  /// A click from the pointer: does nothing when not clickable. Returns whether it fired.
  bool click();
};

}  // namespace rw::ui
