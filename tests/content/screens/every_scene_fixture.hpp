#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/scenes.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/interface_system.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/run_state.hpp"
#include "game/ads/zolt_gameplay_settings.hpp"
#include "game/shell/scene_names.hpp"
#include "game/shell/zolt_application.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {

/// A headless game with every scene registered as the session registers them, sprites read from
/// the shipped asset folder, so each scene can be built and looked at in turn.
class EverySceneFixture : public EngineFixture {
 public:
  static std::filesystem::path assets() { return std::filesystem::path(RINGWAY_SOURCE_DIR) / "assets"; }

 protected:
  /// Every scene the game can load.
  static std::vector<std::string> sceneNames() {
    return {scenes::Start,    scenes::Loading,         scenes::MainMenu,    scenes::LevelSelection,
            scenes::GamePlay, scenes::ProductPurchase, scenes::AdsTestScene};
  }

  void SetUp() override {
    rw::ui::InterfaceSettings settings;
    settings.spriteFolder = assets();
    rw::ui::installInterface(engine(), settings);
    rw::audio::installAudio(engine(), rw::audio::AudioMode::Headless, assets().string());
    rw::render::installRender(engine());
    content::registerGame(engine());
    resetRunState();
    ZOLTGameplaySettings::UseResourceFolder(assets() / "ads/Resources");
    // Finished levels and a balance, so level lists and prices have something to show.
    prefs().setInt("TotalLevels", 50);
    prefs().setInt("UnlockedLevelsCount", 5);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    ZOLTGameplaySettings::UseResourceFolder({});
  }

  /// Loads `scene` on its own and runs a few frames, so what it sets up on start is there.
  void open(const std::string& scene) {
    engine().scenes().load(scene);
    frames(4);
  }

  /// Every object of every loaded scene, inactive ones included.
  void forEachObject(const std::function<void(rw::GameObject&)>& visit) {
    for (rw::Scene* scene : engine().scenes().loaded()) {
      for (const auto& object : scene->objects()) {
        if (!object->destroyed()) {
          visit(*object);
        }
      }
    }
  }
};

}  // namespace ringway::testing
