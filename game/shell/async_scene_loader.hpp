#pragma once

#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/ui/text.hpp"
#include "game/shell/hdk_ui_fade.hpp"

namespace ringway {

/// The loading screen: fades its panel in, waits a second, then loads the target scene
/// asynchronously while bars and a percentage show the progress.
class ASyncSceneLoader : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ASyncSceneLoader";
  static void describe(rw::TypeBuilder<ASyncSceneLoader>& type);

  /// Black overlay that fades away when loading begins.
  rw::Handle<HDK_UIFade> BlackGui;
  /// The loading panel; activated and faded in.
  rw::Handle<HDK_UIFade> LoadingScreen;
  /// Optional: an image whose fill amount shows progress.
  rw::ObjectHandle LoadingScaleImage;
  /// Optional: an object whose horizontal scale shows progress.
  rw::ObjectHandle LoadingTextMaskImage;
  rw::Handle<rw::ui::Text> LoadingPercentage;
  /// The pending load; empty until it starts.
  std::shared_ptr<rw::AsyncLoad> async;

  void update() override;

  void DemoSceneLoadAsync(const std::string& scene);

 private:
  rw::Routine CompleteDemoLoading(std::string scene);
  void showProgress(float progress);
};

}  // namespace ringway
