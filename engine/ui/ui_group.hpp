#pragma once

#include "engine/core/component.hpp"

namespace rw::ui {

/// Opacity and touch handling for an object and everything below it.
///
/// A modal group is a dialog: while it is shown (enabled, active, not transparent, blocking
/// touches) it is drawn after every canvas, over a dimmed screen, and touches reach only its own
/// subtree; a touch elsewhere is swallowed. The group shown last is in front.
class UIGroup : public Component {
 public:
  static constexpr std::string_view TypeName = "UIGroup";
  /// 0..1; `setAlpha` keeps it in range.
  float alpha = 1.0F;
  /// When false, touches pass through this subtree to what lies behind.
  bool blocksRaycasts = true;
  /// When false, no control below reacts.
  bool interactable = true;
  /// Drawn above everything and blocking what lies behind (see above).
  bool modal = false;
  void setAlpha(float value);

  /// Whether this group is a modal dialog that shows and blocks now.
  [[nodiscard]] bool modalShown() const;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace rw::ui
