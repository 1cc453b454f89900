#pragma once

#include "engine/core/component.hpp"

namespace ringway {

/// A loading screen without progress display: loads the recorded target at once. A target that
/// names no scene (a damaged store) is logged and the main menu loads instead.
class ZOLTInGameLoading : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ZOLTInGameLoading";
  void start() override;
};

}  // namespace ringway
