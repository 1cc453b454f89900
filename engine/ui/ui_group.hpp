#pragma once

#include "engine/core/component.hpp"

namespace rw::ui {

/// Opacity and touch handling for an object and everything below it.
class UIGroup : public Component {
 public:
  static constexpr std::string_view TypeName = "UIGroup";
  /// 0..1; `setAlpha` keeps it in range.
  float alpha = 1.0F;
  /// When false, touches pass through this subtree to what lies behind.
  bool blocksRaycasts = true;
  /// When false, no control below reacts.
  bool interactable = true;
  void setAlpha(float value);
};

}  // namespace rw::ui
