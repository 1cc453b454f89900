/*
 * Leaves a screen by one of two routes. The two key handlers poll the back key in update and load
 * their configured scene directly; the product screen's button reads its return scene from the
 * preferences and goes through ZOLTApplication::LoadLevel, hence through the loading scene.
 */
#include "game/shell/scene_back_handlers.hpp"

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/static_calls.hpp"
#include "game/shell/zolt_application.hpp"

namespace ringway {
namespace {

void backDirectly(rw::Engine& engine, const std::string& scene) {
  engine.log().info("selectionscene Back1 ");
  engine.scenes().load(scene);
  engine.log().info("selectionscene Back 2");
}

}  // namespace

void SelectionScreenBackHandler::start() {
  // The results are ignored: an unregistered ad operation costs a warning in the log and the
  // screen starts all the same.
  callStatic(engine(), "AdInitializer", "ShowBannerView");
  callStatic(engine(), "AdInitializer", "ShowSelectionScreenEntredAd");
}

void SelectionScreenBackHandler::update() {
  if (engine().input().backPressed()) {
    backDirectly(engine(), MainMenuSceneName);
  }
}

void BackHandler::start() {
  callStatic(engine(), "AdInitializer", "ShowBannerView");
}

void BackHandler::update() {
  if (engine().input().backPressed()) {
    backDirectly(engine(), BackSceneName);
  }
}

void ProductSceneHandler::describe(rw::TypeBuilder<ProductSceneHandler>& type) {
  type.op("StoreBackPressed", &ProductSceneHandler::StoreBackPressed);
}

void ProductSceneHandler::StoreBackPressed() {
  ZOLTApplication::LoadLevel(engine(), engine().prefs().getString(keys::ProductBackScene));
}

}  // namespace ringway
