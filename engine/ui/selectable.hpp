#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/ui/color_block.hpp"

namespace rw::ui {

class PointerRouter;

/// The visual state a control shows.
enum class SelectionState : std::uint8_t { Normal, Highlighted, Pressed, Disabled };

/// What every control shares (button, toggle, slider, drop-down, input field): whether it reacts,
/// its colour set, and the pointer state the interface system keeps for it.
class Selectable : public Component {
 public:
  bool interactable = true;
  ColorBlock colors;

  /// Active, enabled, interactable, and no enabled UI group above that is not interactable.
  [[nodiscard]] bool interactableInHierarchy() const;
  /// Whether a pointer click would reach this control now: `interactableInHierarchy`, and no UI
  /// group above it that lets touches through.
  [[nodiscard]] bool clickable() const;

  [[nodiscard]] SelectionState currentState() const;
  /// The colour of the current state, times the multiplier.
  [[nodiscard]] glm::vec4 currentColor() const;
  [[nodiscard]] bool pointerInside() const { return pointerInside_; }
  [[nodiscard]] bool pointerDown() const { return pointersDown_ > 0; }

  void onDisable() override;

 protected:
  // Pointer events delivered by the interface system (screen pixels from the bottom-left).
  virtual void pointerPressed(glm::vec2 /*position*/) {}
  virtual void pointerDragged(glm::vec2 /*position*/) {}
  /// A press and a release over this same control.
  virtual void pointerClicked() {}
  /// The release of a press that began on this control, wherever the pointer is now.
  virtual void pointerReleased(glm::vec2 /*position*/) {}

 private:
  friend class PointerRouter;
  bool pointerInside_ = false;
  int pointersDown_ = 0;
};

}  // namespace rw::ui
