#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace ringway {

/// The start scene's hand-over: after the opening animation it loads the next scene directly,
/// without the loading scene.
class ZOLTStartLoading : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ZOLTStartLoading";
  static void describe(rw::TypeBuilder<ZOLTStartLoading>& type);

  std::string SceneToLoad = "MainMenu";
  /// Seconds of the opening animation; the hand-over comes 0.2 s after it.
  float AnimationTime = 1.0F;

  void start() override;
  void StartLoading();
};

}  // namespace ringway
