#pragma once

#include "engine/core/component.hpp"

namespace ringway {

/// Part of the black-out overlay that the menus show at every panel change: hides the overlay
/// when its animation or button calls `HideBlackOUT`.
class BlackOutController : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "BlackOutController";
  static void describe(rw::TypeBuilder<BlackOutController>& type);

  void HideBlackOUT();
};

}  // namespace ringway
