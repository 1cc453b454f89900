#include "content/scenes.hpp"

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
  s.add(scenes::MainMenu, withTheme(withPadFocus(mainMenuSteps(), false)));
  s.add(scenes::LevelSelection, withTheme(withPadFocus(levelSelectionSteps(), false)));
  s.add(scenes::GamePlay, withTheme(withPadFocus(gamePlaySteps(), true)));
  s.add(scenes::ProductPurchase, withTheme({buildProductPurchase}));
  s.add(scenes::AdsTestScene, withTheme({buildAdsTestScene}));
  ZOLTApplication::describe(engine.staticOperations());
  GameplayScreensHandler::describe(engine.staticOperations());
  RatingSystem::describe(engine.staticOperations());
  NoticeDialogues::describe(engine.staticOperations());
}

}  // namespace ringway::content
