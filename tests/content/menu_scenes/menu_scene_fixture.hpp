#pragma once

#include <string>

#include "content/menu_scenes/menu_scenes.hpp"
#include "content/scenes.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/interface_system.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/run_state.hpp"
#include "game/ads/zolt_gameplay_settings.hpp"
#include "game/shell/zolt_application.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {

/// A headless game with the menu scenes registered as the session registers them, started afresh
/// as a new run: the run-long counters back at their start values and the gameplay settings on
/// the shipped asset, as the advertising framework's installation points them.
class MenuSceneFixture : public EngineFixture {
 protected:
  void SetUp() override {
    rw::ui::installInterface(engine());
    rw::audio::installAudio(engine(), rw::audio::AudioMode::Headless,
                            std::string(RINGWAY_SOURCE_DIR) + "/assets");
    rw::render::installRender(engine());
    content::registerGame(engine());
    engine().scenes().add("MainMenu", content::mainMenuSteps());
    engine().scenes().add("LevelSelection", content::levelSelectionSteps());
    resetRunState();
    ZOLTGameplaySettings::UseResourceFolder(std::string(RINGWAY_SOURCE_DIR) + "/assets/ads/Resources");
  }
  void TearDown() override {
    EngineFixture::TearDown();
    ZOLTGameplaySettings::UseResourceFolder({});
  }

  /// Loads `scene` directly and runs until it is live and started.
  void open(const std::string& scene) {
    engine().scenes().load(scene);
    frames(3);
  }
  /// Waits (up to `seconds`) for `scene` to be the active scene.
  bool reach(const std::string& scene, float seconds = 5.0F) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0F); ++i) {
      if (engine().scenes().activeName() == scene) {
        frames(2);
        return true;
      }
      frames(1);
    }
    return engine().scenes().activeName() == scene;
  }
  /// The object named `name` (inactive included), or null with a test failure.
  rw::GameObject* object(const std::string& name) {
    rw::GameObject* found = engine().findAny(name);
    if (found == nullptr) {
      ADD_FAILURE() << "no object " << name;
    }
    return found;
  }
  template <class T>
  T* component(const std::string& name) {
    rw::GameObject* found = object(name);
    return found != nullptr ? found->getComponent<T>() : nullptr;
  }
  bool active(const std::string& name) {
    rw::GameObject* found = engine().findAny(name);
    return found != nullptr && found->activeInHierarchy();
  }
  /// Clicks a button as the pointer would (nothing happens when it could not be reached), then
  /// lets a frame pass.
  bool click(const std::string& name) {
    auto* button = component<rw::ui::Button>(name);
    const bool fired = button != nullptr && button->click();
    frames(1);
    return fired;
  }
  std::string text(const std::string& name) {
    const auto* t = component<rw::ui::Text>(name);
    return t != nullptr ? t->text : std::string();
  }
};

}  // namespace ringway::testing
