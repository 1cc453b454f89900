#pragma once

#include "engine/core/component.hpp"

namespace ringway {

/// The advertisement test screen's back button.
class AdsTestSceneHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "AdsTestSceneHandler";
  static void describe(rw::TypeBuilder<AdsTestSceneHandler>& type);
  void BackButtonPressed();
};

}  // namespace ringway
