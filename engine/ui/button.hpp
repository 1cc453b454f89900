#pragma once

#include "engine/core/event_list.hpp"
#include "engine/ui/selectable.hpp"

namespace rw::ui {

/// A pressable control; its click runs `onClick`.
class Button : public Selectable {
 public:
  static constexpr std::string_view TypeName = "Button";
  static void describe(TypeBuilder<Button>& type);

  EventList onClick;

  /// A click as the pointer would give it: does nothing when not `clickable()`. Returns whether
  /// it fired.
  bool click();

 protected:
  void pointerClicked() override;
};

}  // namespace rw::ui
