/*
 * Drives the shell's back handlers through an engine fixture: a scene is built around a handler,
 * Escape is tapped, frames are stepped, and the dialog, time scale, active scene, preferences and
 * log are checked. Handles taken while a scene is being built are how the tests reach a component
 * afterwards. An exit dialog slows time to 0.01 once it has started, and closing it sets the scale
 * to 1. The pause shows a frame after the dialog opens, so the order of `back()` and `frames()`
 * matters throughout.
 */
#include <gtest/gtest.h>

#include "content/scenes.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/ads/zolt_gameplay_settings.hpp"
#include "game/shell/exit_dialog_handlers.hpp"
#include "game/shell/game_play_scene_back_handler.hpp"
#include "game/shell/main_menu_back_handler.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_back_handlers.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

// The game's own scenes are registered for each test, because several tests end in scenes they
// never add themselves, such as "ZOLTInGameLoadingAnimated".
class BackHandlersTest : public testing::EngineFixture {
 protected:
  void SetUp() override { content::registerGame(engine()); }
  // Taps the key and runs one frame, enough for a handler to open its dialog but not for that
  // dialog to have paused the game; tests that check the pause step another frame.
  void back() {
    engine().input().tapKey(rw::Key::Escape);
    frames(1);
  }
  // Builds a stand-alone template for either dialog type. The root's name is what
  // `findAny("ExitDialog")` looks for, and the component sits on the root itself so that
  // `getComponent` on the opened instance finds it.
  template <class Dialog>
  static rw::Template dialogTemplate() {
    return [](rw::Scene& scene, rw::GameObject* parent) -> rw::GameObject& {
      rw::GameObject& root = scene.create("ExitDialog", parent);
      root.addComponent<Dialog>();
      return root;
    };
  }
};

TEST_F(BackHandlersTest, MainMenuBackKeyOpensThenClosesTheExitDialog) {
  rw::Handle<MainMenuBackHandler> handler;
  loadScene("Menu", [&](rw::Scene& s) {
    auto& h = s.create("Back").addComponent<MainMenuBackHandler>();
    h.dialog.ExitDialogue = dialogTemplate<ExitButtonMainMenuHandler>();
    handler = h.handleAs<MainMenuBackHandler>();
  });
  back();
  ASSERT_TRUE(handler->dialog.isOpen());
  frames(1);
  EXPECT_FLOAT_EQ(engine().timeScale(), 0.01F) << "an open dialog pauses";
  EXPECT_TRUE(log().containsSinceMark("Exit Dialogue"));
  back();
  frames(1);
  EXPECT_FALSE(handler->dialog.isOpen());
  // Closing has to remove the dialog object from the scene, not merely mark the handler as closed.
  EXPECT_EQ(engine().findAny("ExitDialog"), nullptr);
  EXPECT_EQ(engine().timeScale(), 1.0F);

  // A third press opens a new dialog after the close. Yes in the main menu asks the platform to
  // quit, whereas Yes in gameplay loads a scene.
  back();
  frames(1);
  handler->dialog.ExitDialogueInstance->getComponent<ExitButtonMainMenuHandler>()->ExitGameplayYesPressed();
  EXPECT_TRUE(platform().quitRequested());
  EXPECT_TRUE(log().containsSinceMark("Quting Application"));
}

TEST_F(BackHandlersTest, GameplayDialogClosedByItsOwnButtonCountsAsClosed) {
  rw::Handle<GamePlaySceneBackHandler> handler;
  loadScene("Level", [&](rw::Scene& s) {
    auto& h = s.create("Back").addComponent<GamePlaySceneBackHandler>();
    h.dialog.ExitDialogue = dialogTemplate<ExitButtonGameplayHandler>();
    handler = h.handleAs<GamePlaySceneBackHandler>();
  });
  // Starting at 0.01 tells resuming apart from restoring: a close that put back the earlier scale
  // would leave 0.01, not the 1.0 expected below.
  engine().setTimeScale(0.01F);  // paused from the pause screen
  back();
  frames(1);
  // The button closes the dialog without going through the handler, so the handler must notice
  // that its instance is gone. Otherwise the next back key would be spent on closing a dialog that
  // no longer exists.
  handler->dialog.ExitDialogueInstance->getComponent<ExitButtonGameplayHandler>()->ExitGameplayNoPressed();
  frames(1);
  EXPECT_FALSE(handler->dialog.isOpen());
  EXPECT_EQ(engine().timeScale(), 1.0F) << "closing the dialog resumes even over a pause screen";
  back();
  frames(1);
  ASSERT_TRUE(handler->dialog.isOpen()) << "the next back key opens a new dialog";
  EXPECT_FLOAT_EQ(engine().timeScale(), 0.01F);
  back();
  frames(1);
  EXPECT_FALSE(handler->dialog.isOpen());
  EXPECT_EQ(engine().timeScale(), 1.0F) << "the back key closes it and resumes as well";
  back();
  frames(1);
  ASSERT_TRUE(handler->dialog.isOpen());
  auto* dialog = handler->dialog.ExitDialogueInstance->getComponent<ExitButtonGameplayHandler>();
  EXPECT_EQ(dialog->GameplayExitSceneName, "MainMenu");
  dialog->ExitGameplayYesPressed();
  // The target is recorded during the call itself, while the loading scene becomes active only
  // with the next frame, hence the step between the two checks.
  EXPECT_EQ(prefs().getString(keys::ZOLTSceneToLoadName), "MainMenu");
  frames(1);
  EXPECT_EQ(engine().scenes().activeName(), "ZOLTInGameLoadingAnimated");
}

// A dialog can be closed in the frame that opened it (a click lands before its start has run);
// its start then runs on the way out and must not pause a game nobody can unpause.
TEST_F(BackHandlersTest, ADialogClosedBeforeItsFirstFrameLeavesTimeRunning) {
  rw::Handle<GamePlaySceneBackHandler> gameplay;
  rw::Handle<MainMenuBackHandler> menu;
  loadScene("Level", [&](rw::Scene& s) {
    auto& g = s.create("GameplayBack").addComponent<GamePlaySceneBackHandler>();
    g.dialog.ExitDialogue = dialogTemplate<ExitButtonGameplayHandler>();
    gameplay = g.handleAs<GamePlaySceneBackHandler>();
    s.create("MenuBack").addComponent<MainMenuBackHandler>().dialog.ExitDialogue =
        dialogTemplate<ExitButtonMainMenuHandler>();
  });
  menu = engine().findAny("MenuBack")->getComponent<MainMenuBackHandler>()->handleAs<MainMenuBackHandler>();
  // Both handlers live in one scene and answer the same key, so the one not under test is switched
  // off; the roles are swapped further down.
  menu->gameObject().setActive(false);
  back();
  ASSERT_TRUE(gameplay->dialog.isOpen());
  // No frame is stepped between opening and No, unlike in the tests above; an extra `frames(1)`
  // here would lose the case being tested.
  gameplay->dialog.ExitDialogueInstance->getComponent<ExitButtonGameplayHandler>()->ExitGameplayNoPressed();
  frames(2);
  EXPECT_EQ(engine().timeScale(), 1.0F);

  gameplay->gameObject().setActive(false);
  menu->gameObject().setActive(true);
  back();
  ASSERT_TRUE(menu->dialog.isOpen());
  menu->dialog.ExitDialogueInstance->getComponent<ExitButtonMainMenuHandler>()->ExitGameplayNoPressed();
  frames(2);
  EXPECT_EQ(engine().timeScale(), 1.0F);
}

// The gameplay settings may name another main menu; a name that is no scene of the game falls
// back to the game's own with a logged error, so Yes never strands the player.
TEST_F(BackHandlersTest, GameplayDialogLeavesForTheSettingsMainMenu) {
  // `named` goes into the settings, `loads` is the scene the dialog must end up with, and `logged`
  // tells whether the fallback must report an error.
  struct Case {
    std::string named;
    std::string loads;
    bool logged;
  };
  for (const Case& c : {Case{"LevelSelection", "LevelSelection", false}, Case{"NoSuchMenu", "MainMenu", true},
                        Case{"", "MainMenu", true}}) {
    ZOLTGameplaySettings::SetMAIN_MENU_NAME(c.named);
    rw::Handle<ExitButtonGameplayHandler> dialog;
    // The suffix gives each round its own scene name: "LevelLevelSelection", "LevelNoSuchMenu" and
    // plain "Level" for the empty name.
    loadScene("Level" + c.named, [&](rw::Scene& s) {
      dialog =
          s.create("Dialog").addComponent<ExitButtonGameplayHandler>().handleAs<ExitButtonGameplayHandler>();
    });
    // The setting is static and would carry over into other tests, so it is put back before the
    // first assertion that could leave the test. The dialog has already taken its name by then:
    // the first case still expects "LevelSelection".
    ZOLTGameplaySettings::SetMAIN_MENU_NAME("MainMenu");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->GameplayExitSceneName, c.loads) << c.named;
    EXPECT_EQ(log().containsSinceMark("no such scene"), c.logged) << c.named;
    // Moves the mark on, so that the error from "NoSuchMenu" cannot satisfy the check for the
    // empty name.
    log().markRead();
  }
}

TEST_F(BackHandlersTest, SelectionBackLoadsTheMenuDirectlyAndKeepsTheTimeScale) {
  loadScene("LevelSelection",
            [](rw::Scene& s) { s.create("Back").addComponent<SelectionScreenBackHandler>(); });
  // Any value other than 1 would do to show that leaving this screen does not reset the scale, as
  // closing an exit dialog does.
  engine().setTimeScale(0.01F);
  back();
  frames(1);
  // Two frames after the key the menu itself is active, with no loading scene in between.
  EXPECT_EQ(engine().scenes().activeName(), "MainMenu");
  EXPECT_FLOAT_EQ(engine().timeScale(), 0.01F);
  EXPECT_TRUE(log().containsSinceMark("selectionscene Back1 "));
  EXPECT_TRUE(log().containsSinceMark("selectionscene Back 2"));
}

TEST_F(BackHandlersTest, ProductScreenReturnsToTheStoredScene) {
  prefs().setString(keys::ProductBackScene, "LevelSelection");
  rw::Handle<ProductSceneHandler> handler;
  loadScene("ProductPurchase", [&](rw::Scene& s) {
    handler = s.create("Back").addComponent<ProductSceneHandler>().handleAs<ProductSceneHandler>();
  });
  // Calls the button's method directly instead of tapping Escape. The scene stored under
  // `ProductBackScene` must be passed on as the recorded load target.
  handler->StoreBackPressed();
  EXPECT_EQ(prefs().getString(keys::ZOLTSceneToLoadName), "LevelSelection");
}

}  // namespace
}  // namespace ringway
