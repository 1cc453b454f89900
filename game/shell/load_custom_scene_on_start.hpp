#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "game/shell/async_scene_loader.hpp"

namespace ringway {

/// The loading scene's starter: loads the target recorded by `ZOLTApplication.LoadLevel`.
class LoadCustomSceneOnStart : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "LoadCustomSceneOnStart";
  rw::Handle<ASyncSceneLoader> Loader;
  void start() override;
};

/// A loading screen that always loads one fixed scene.
class LoadCustomSceneOnStartWithSceneName : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "LoadCustomSceneOnStartWithSceneName";
  std::string SceneName = "MainMenu";
  rw::Handle<ASyncSceneLoader> Loader;
  void start() override;
};

}  // namespace ringway
