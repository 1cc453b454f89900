#pragma once

#include "engine/core/component.hpp"

namespace ringway {

/// Fires the game-started advertisement point once the advertising framework reports itself
/// ready, trying again every second until then (or until the scene is left).
class MainMenuHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "MainMenuHandler";
  static void describe(rw::TypeBuilder<MainMenuHandler>& type);

  void start() override;
  void TestIconAdShow();
  void LoadAdsTestSceneWithLoadingScreen();
};

}  // namespace ringway
