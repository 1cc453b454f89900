#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace ringway {

/// The level selection's back key: loads the main menu at once, without the loading scene (and
/// without touching the time scale). Shows the banner and calls the selection ad point on start.
class SelectionScreenBackHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "SelectionScreenBackHandler";
  std::string MainMenuSceneName = "MainMenu";
  void start() override;
  void update() override;
};

/// Any other screen's back key: loads `BackSceneName` at once. Shows the banner on start.
class BackHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "BackHandler";
  std::string BackSceneName = "MainMenu";
  void start() override;
  void update() override;
};

/// The product screen's back button: returns to the scene stored under "ProductBackScene".
class ProductSceneHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ProductSceneHandler";
  static void describe(rw::TypeBuilder<ProductSceneHandler>& type);
  void StoreBackPressed();
};

}  // namespace ringway
