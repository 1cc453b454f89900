/*
 * Checks the pause, completion, failure and card screens of a driving level, along with the
 * progress and time scale they change. The handler finds three screens by name when the scene
 * starts and is given the card screen directly. Its static entry points reach the live handler
 * through Instance, so they depend on a level being loaded. Completion unlocks a level and shows
 * its screen, unless a card gift is due, in which case both wait until the gift is given.
 */
#include "game/driving/gameplay_screens_handler.hpp"

#include <gtest/gtest.h>

#include "content/scenes.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

class ResultScreensTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    content::registerGame(engine());
    loadScene("Level", [this](rw::Scene& scene) {
      // Created visible, so that Start has something to hide. Start looks the first three up by
      // these exact names.
      for (const char* name : {"PauseScreen", "GameCompleteScreen", "GameFailScreen", "Cards"}) {
        scene.create(name);
      }
      auto& h = scene.create("Screens").addComponent<GameplayScreensHandler>();
      h.RandomCardScreen = scene.findAny("Cards")->handle();
      handler = h.handleAs<GameplayScreensHandler>();
    });
  }
  // The selected level counts from zero while the other two are counts, so the newest open level
  // is the one where selected + 1 equals unlocked.
  void progress(int unlocked, int selected, int total = 50) {
    prefs().setInt(keys::UnlockedLevelsCount, unlocked);
    prefs().setInt(keys::SelectedLevel, selected);
    prefs().setInt(keys::TotalLevels, total);
  }
  rw::Handle<GameplayScreensHandler> handler;
};

TEST_F(ResultScreensTest, StartFindsTheScreensByNameAndHidesThem) {
  EXPECT_EQ(GameplayScreensHandler::Instance.get(), handler.get());
  for (const auto* screen : {&handler->PauseScreen, &handler->GCScreen, &handler->GFScreen}) {
    ASSERT_TRUE(screen->get());
    EXPECT_FALSE((*screen)->activeSelf());
  }
}

// With 3 open, finishing index 2 opens a fourth, but finishing index 1 is a replay and leaves 3.
// With 50 of 50 open, index 49 stays at 50, the total. At the very start, 1 open and index 0 give
// 2.
TEST_F(ResultScreensTest, CompletionUnlocksOnlyAfterTheHighestOpenLevel) {
  const struct {
    int unlocked;
    int selected;
    int expected;
  } cases[] = {{3, 2, 4}, {3, 1, 3}, {50, 49, 50}, {1, 0, 2}};
  for (const auto& c : cases) {
    // A completion screen that is still showing blocks another completion, so it is hidden before
    // each row.
    handler->GCScreen->setActive(false);
    progress(c.unlocked, c.selected);
    GameplayScreensHandler::LevelDidCompleted(engine());
    EXPECT_EQ(prefs().getInt(keys::UnlockedLevelsCount), c.expected) << c.unlocked << "/" << c.selected;
    EXPECT_EQ(engine().timeScale(), 0.0F);
    EXPECT_TRUE(handler->GCScreen->activeSelf());
  }
  // The screen is still up from the last row. The stored progress would qualify for an unlock, so
  // the count staying at 3 comes from the visible screen.
  progress(3, 2);
  GameplayScreensHandler::ShowLevelCompleteScreen(engine());
  EXPECT_EQ(prefs().getInt(keys::UnlockedLevelsCount), 3) << "a second completion pays no second unlock";
}

TEST_F(ResultScreensTest, TheCardGiftComesFirstAndUnlocksAfterTheGift) {
  handler->GiveCardOnLevelComplete = true;
  progress(3, 2);
  GameplayScreensHandler::LevelDidCompleted(engine());
  EXPECT_TRUE(handler->RandomCardScreen->activeSelf());
  EXPECT_FALSE(handler->GCScreen->activeSelf());
  // The unlock is held back together with the screen; it happens in GiftDidGivenNonStatic, not
  // when the level is completed.
  EXPECT_EQ(prefs().getInt(keys::UnlockedLevelsCount), 3);
  handler->GiftDidGivenNonStatic();
  EXPECT_FALSE(handler->RandomCardScreen->activeSelf());
  EXPECT_TRUE(handler->GCScreen->activeSelf());
  EXPECT_EQ(prefs().getInt(keys::UnlockedLevelsCount), 4);
  EXPECT_TRUE(log().containsSinceMark("Gift Did Given Non Static"));
}

TEST_F(ResultScreensTest, PauseFailureAndNextLevel) {
  handler->PauseButtonPressed();
  // A second press while paused must leave the pause in place, not toggle it off.
  handler->PauseButtonPressed();
  EXPECT_TRUE(handler->PauseScreen->activeSelf());
  EXPECT_FLOAT_EQ(engine().timeScale(), 0.01F);
  handler->ResumeButtonPressed();
  EXPECT_FALSE(handler->PauseScreen->activeSelf());
  EXPECT_EQ(engine().timeScale(), 1.0F);

  GameplayScreensHandler::LevelDidCompleted(engine());
  // Failure arrives while the completion screen is up and still takes effect, moving the time
  // scale from 0 to 0.01.
  GameplayScreensHandler::LevelDidFailed(engine());
  EXPECT_TRUE(handler->GFScreen->activeSelf()) << "the two screens guard only against themselves";
  EXPECT_FLOAT_EQ(engine().timeScale(), 0.01F);

  // Index 49 is the last of 50, so the button keeps the selection but still restores time and
  // requests the level scene.
  progress(50, 49);
  handler->NextLevelButtonPressed();
  EXPECT_EQ(prefs().getInt(keys::SelectedLevel), 49) << "the last level replays";
  EXPECT_EQ(engine().timeScale(), 1.0F);
  EXPECT_EQ(prefs().getString(keys::ZOLTSceneToLoadName), "GamePlay");
  progress(50, 10);
  handler->NextLevelButtonPressed();
  EXPECT_EQ(prefs().getInt(keys::SelectedLevel), 11);
}

// Builds an engine by hand and loads no scene, so the static call finds no handler to act on.
TEST(ResultScreensWithoutSceneTest, StaticEntriesWithNoLevelAreLoggedNotFollowed) {
  // Instance of an earlier test's scene is gone with its engine: the handle reads empty.
  testing::TempDir dir;
  // Declaration order matters: locals are destroyed in reverse, so the engine goes before the
  // store, platform and log that it was given.
  rw::Log log;
  rw::HeadlessPlatform platform(dir.path());
  rw::PreferenceStore prefs(dir.path() / "prefs.sqlite", log);
  rw::Engine engine(platform, prefs, log);
  GameplayScreensHandler::LevelDidFailed(engine);
  EXPECT_TRUE(log.containsSinceMark("called with no driving level loaded"));
}

}  // namespace
}  // namespace ringway
