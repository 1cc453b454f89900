#include "content/scenes.hpp"

#include <string>

#include "content/developer_keys.hpp"
#include "content/menu_scenes/menu_scenes.hpp"
#include "content/pad_navigation.hpp"
#include "content/scene_builders.hpp"
#include "content/theme_dressing.hpp"
#include "engine/core/engine.hpp"
#include "game/dialogs/notice_dialogues.hpp"
#include "game/dialogs/rating_system.hpp"
#include "game/driving/gameplay_screens_handler.hpp"
#include "game/shell/scene_names.hpp"
#include "game/shell/zolt_application.hpp"

namespace ringway::content {

void registerGame(rw::Engine& engine) {
  rw::SceneManager& s = engine.scenes();
  // Every screen follows the interface theme the player picked in the settings.
  s.add(scenes::Start, withTheme({buildStartScene}));
  s.add(scenes::Loading, withTheme({buildLoadingScene}));
  // Arrow keys and a gamepad move a highlight over the buttons (in play only inside dialogs).
  // F5 reloads a menu screen in place (see `SceneReloadKey`).
  s.add(scenes::MainMenu, withReloadKey(withTheme(withPadFocus(mainMenuSteps(), false))));
  s.add(scenes::LevelSelection, withReloadKey(withTheme(withPadFocus(levelSelectionSteps(), false))));
  s.add(scenes::GamePlay, withTheme(withPadFocus(gamePlaySteps(), true)));
  s.add(scenes::ProductPurchase, withReloadKey(withTheme({buildProductPurchase})));
  s.add(scenes::AdsTestScene, withTheme({buildAdsTestScene}));
  // The two other loading screens: a developer start's, and the plain one of the reload key.
  s.add(scenes::StartSceneLoading, withTheme({fixedLoadingScene(scenes::MainMenu)}));
  s.add(scenes::PlainLoading, withTheme({buildPlainLoadingScene}));
  ZOLTApplication::describe(engine.staticOperations());
  GameplayScreensHandler::describe(engine.staticOperations());
  RatingSystem::describe(engine.staticOperations());
  NoticeDialogues::describe(engine.staticOperations());
}

void startThroughLoading(rw::Engine& engine, std::string_view scene) {
  engine.scenes().add(scenes::StartSceneLoading, withTheme({fixedLoadingScene(std::string(scene))}));
}

}  // namespace ringway::content
