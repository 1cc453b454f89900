#include <gtest/gtest.h>

#include "content/scenes.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/exit_dialog_handlers.hpp"
#include "game/shell/game_play_scene_back_handler.hpp"
#include "game/shell/main_menu_back_handler.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_back_handlers.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

class BackHandlersTest : public testing::EngineFixture {
 protected:
  void SetUp() override { content::registerGame(engine()); }
  void back() {
    engine().input().tapKey(rw::Key::Escape);
    frames(1);
  }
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
  EXPECT_EQ(engine().findAny("ExitDialog"), nullptr);
  EXPECT_EQ(engine().timeScale(), 1.0F);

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
  engine().setTimeScale(0.01F);  // paused from the pause screen
  back();
  frames(1);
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
  EXPECT_EQ(prefs().getString(keys::ZOLTSceneToLoadName), "MainMenu");
  frames(1);
  EXPECT_EQ(engine().scenes().activeName(), "ZOLTInGameLoadingAnimated");
}

TEST_F(BackHandlersTest, SelectionBackLoadsTheMenuDirectlyAndKeepsTheTimeScale) {
  loadScene("LevelSelection",
            [](rw::Scene& s) { s.create("Back").addComponent<SelectionScreenBackHandler>(); });
  engine().setTimeScale(0.01F);
  back();
  frames(1);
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
  handler->StoreBackPressed();
  EXPECT_EQ(prefs().getString(keys::ZOLTSceneToLoadName), "LevelSelection");
}

}  // namespace
}  // namespace ringway
