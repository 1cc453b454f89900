#pragma once

#include "engine/core/component.hpp"

namespace ringway {

/// Part of the black-out overlay that the menus show at every panel change: hides the overlay
/// when its animation or button calls `HideBO`.
class BlackOut : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "BlackOut";
  static void describe(rw::TypeBuilder<BlackOut>& type);

  void HideBO();
};

}  // namespace ringway
