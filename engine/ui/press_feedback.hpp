#pragma once

#include "engine/core/component.hpp"

namespace rw::ui {

/// The press animation every control shares: while a pointer holds the control on this object
/// down, the object shrinks a little (`pressedScale`), and springs back on release, over
/// `duration` unscaled seconds each way, so it works while the game is paused. It scales the
/// object's transform about the rectangle's pivot, so children (icon, caption) follow. A control
/// that is not interactable does not move.
class PressFeedback : public Component {
 public:
  static constexpr std::string_view TypeName = "PressFeedback";
  float pressedScale = 0.94F;
  float duration = 0.08F;

  void update() override;
  void onDisable() override;

 private:
  /// 0 released .. 1 fully pressed.
  float amount_ = 0.0F;
};

}  // namespace rw::ui
