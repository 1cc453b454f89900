#include "tests/content/census/built_scenes.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/game_systems.hpp"
#include "engine/core/input.hpp"
#include "engine/core/scene_manager.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/run_state.hpp"
#include "game/ads/zolt_gameplay_settings.hpp"
#include "game/driving/play_mode.hpp"
#include "game/shell/zolt_application.hpp"

namespace ringway::testing {
namespace {

/// The moments of a scene that bring up what its first frames do not: dialogs opened by the back
/// key, the result screens of a level. Each runs after the scene has settled; the visitor sees
/// the scene after every one.
struct Moment {
  std::string scene;
  std::function<void(rw::Engine&)> act;
};

void press(rw::Engine& engine, rw::Key key) {
  engine.input().tapKey(key);
}

void call(rw::Engine& engine, std::string_view object, std::string_view type, std::string_view op) {
  if (rw::GameObject* found = engine.findAny(object)) {
    if (rw::Component* c = found->findComponent(type)) {
      (void)c->call(op);
    }
  }
}

const std::vector<Moment>& moments() {
  static const std::vector<Moment> all = {
      {"MainMenu", [](rw::Engine& e) { press(e, rw::Key::Escape); }},
      {"GamePlay", [](rw::Engine& e) { press(e, rw::Key::Escape); }},
      {"GamePlay", [](rw::Engine& e) { press(e, rw::Key::Escape); }},
      {"GamePlay", [](rw::Engine& e) { call(e, "GameController", "GameTasksController", "GameComplete"); }},
  };
  return all;
}

}  // namespace

void BuiltScenesFixture::SetUp() {
  // A closed port: the settings download fails at once and the shipped settings hold.
  installGameSystems(engine(), rw::audio::AudioMode::Headless, "http://127.0.0.1:9/");
}

void BuiltScenesFixture::TearDown() {
  EngineFixture::TearDown();
  resetRunState();
  ZOLTGameplaySettings::UseResourceFolder({});
}

std::string BuiltScenesFixture::pathOf(const rw::GameObject& object) {
  std::vector<std::string_view> names{object.name()};
  for (const rw::GameObject* up = object.parent().get(); up != nullptr; up = up->parent().get()) {
    names.emplace_back(up->name());
  }
  std::reverse(names.begin(), names.end());
  std::string path;
  for (const std::string_view name : names) {
    path.append("/").append(name);
  }
  return path;
}

void BuiltScenesFixture::visitEveryScene(
    const std::function<void(const std::string&, const rw::GameObject&, const rw::Component&)>& visit) {
  auto visitLoaded = [&](const std::string& scene) {
    for (const rw::Scene* loaded : engine().scenes().loaded()) {
      for (const auto& object : loaded->objects()) {
        for (const auto& component : object->components()) {
          visit(scene, *object, *component);
        }
      }
    }
  };
  auto build = [&](const std::string& scene, const std::string& label) {
    engine().scenes().load(scene);
    frames(1);
    visitLoaded(label);
    frames(3);
    visitLoaded(label);
  };
  for (const std::string& scene : engine().scenes().names()) {
    engine().scenes().load(scene);
    frames(1);
    visitLoaded(scene);
    frames(3);
    visitLoaded(scene);
    for (const Moment& moment : moments()) {
      if (moment.scene == scene && engine().scenes().activeName() == scene) {
        moment.act(engine());
        frames(3);
        visitLoaded(scene);
      }
    }
  }
  // The driving level holds the parking challenges instead when that mode is chosen.
  choosePlayMode(engine().prefs(), PlayMode::Parking);
  build("GamePlay", "GamePlay (parking)");
  choosePlayMode(engine().prefs(), PlayMode::Tasks);
}

}  // namespace ringway::testing
