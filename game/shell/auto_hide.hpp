#pragma once

#include "engine/core/component.hpp"

namespace ringway {

/// Hides its object `seconds` of game time after each time it shows: the end of a short
/// overlay animation (the black-out flash calls its own hide operation when it ends).
class AutoHide : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "AutoHide";
  static void describe(rw::TypeBuilder<AutoHide>& type);

  float seconds = 0.5F;
  /// The operation to call on the object instead of hiding it directly ("BlackOut.HideBO").
  std::string hideType;
  std::string hideOperation;

  void onEnable() override;
  void Hide();
};

}  // namespace ringway
