#pragma once

#include "engine/core/component.hpp"

namespace ringway {

/// A loading screen without progress display: loads the recorded target at once.
class ZOLTInGameLoading : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ZOLTInGameLoading";
  void start() override;
};

}  // namespace ringway
