/*
 * Checks a score panel whose three figures climb towards their targets by one per frame, each
 * writing its own text as it steps. Whichever start method is called, a counter routine serves all
 * three figures, taking its first step at once and the rest on later frames. The expected values
 * are therefore one step for the start plus one for each frame run.
 */
#include "game/tasks/score_counter_two.hpp"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

/// A score panel whose three texts start as the scene set them ("-").
class ScoreCounterTwoTest : public EngineFixture {
 protected:
  ScoreCounterTwoTest() {
    loadScene("GamePlay", [this](rw::Scene& s) {
      rw::GameObject& panel = s.create("ScorePanel");
      counter = panel.addComponent<ScoreCounterTwo>().handleAs<ScoreCounterTwo>();
      counter->scoreUIDistance = text(s, "Distance");
      counter->scoreUIDamage = text(s, "Damage");
      counter->scoreUICoins = text(s, "Coins");
    });
  }
  static rw::Handle<rw::ui::Text> text(rw::Scene& s, const std::string& name) {
    auto& t = s.create(name).addComponent<rw::ui::Text>();
    t.text = "-";
    return t.handleAs<rw::ui::Text>();
  }
  rw::Handle<ScoreCounterTwo> counter;
};

TEST_F(ScoreCounterTwoTest, CountsEachFigureUpOneAFrameAndLeavesAZeroTargetsTextAlone) {
  counter->score = 250;
  counter->scoreDamage = 3;
  counter->scoreCoins = 0;
  // Called by name, the method hands back no value.
  EXPECT_FALSE(counter->call("StartCountingDistance"));
  // The first step runs at once; each frame adds another.
  EXPECT_EQ(counter->displayScore, 1);
  frames(2);
  EXPECT_EQ(counter->displayScoreDamage, 3);
  EXPECT_EQ(counter->scoreUIDamage->text, "3");
  // One step at the start, 2 frames and these 246 make 249; the next frame reaches 250 and further
  // frames add nothing.
  frames(246);
  EXPECT_EQ(counter->displayScore, 249);
  frames(1);
  EXPECT_EQ(counter->displayScore, 250);
  EXPECT_EQ(counter->scoreUIDistance->text, "250");
  frames(10);
  EXPECT_EQ(counter->displayScore, 250);
  EXPECT_EQ(counter->displayScoreCoins, 0);
  EXPECT_EQ(counter->scoreUICoins->text, "-");
}

TEST_F(ScoreCounterTwoTest, AStartedCounterKeepsRunningAndCountsUpToATargetRaisedLater) {
  counter->scoreCoins = 2;
  // The routine idles at 2 instead of ending, so raising the target to 5 needs no new start: three
  // frames give 3, 4 and 5.
  counter->StartCountingCoins();
  frames(5);
  EXPECT_EQ(counter->displayScoreCoins, 2);
  EXPECT_TRUE(counter->routineRunning("ScoreUpdater"));
  counter->scoreCoins = 5;
  frames(3);
  EXPECT_EQ(counter->displayScoreCoins, 5);
  EXPECT_EQ(counter->scoreUICoins->text, "5");
}

TEST_F(ScoreCounterTwoTest, ATargetBelowTheShownValueIsNeverCountedDown) {
  counter->displayScore = 40;
  counter->score = 10;
  counter->StartCountingDamage();
  frames(5);
  EXPECT_EQ(counter->displayScore, 40);
  // The text is written only along with a step, so it keeps its opening dash.
  EXPECT_EQ(counter->scoreUIDistance->text, "-");
}

TEST_F(ScoreCounterTwoTest, EveryStartAddsACounterSoTwoCountTwiceAsFast) {
  counter->score = 100;
  counter->StartCountingDistance();
  // Nothing stops the first routine, so both step at once to give 2, and ten frames of two steps
  // bring 22.
  counter->StartCountingCoins();
  EXPECT_EQ(counter->displayScore, 2);
  frames(10);
  EXPECT_EQ(counter->displayScore, 22);
}

TEST_F(ScoreCounterTwoTest, CountingHaltsWhileTimeIsStoppedAndEndsWhenDisabled) {
  counter->score = 100;
  counter->StartCountingDistance();
  engine().setTimeScale(0.0F);
  frames(10);
  EXPECT_EQ(counter->displayScore, 1);
  engine().setTimeScale(1.0F);
  frames(2);
  EXPECT_EQ(counter->displayScore, 3);
  // Disabling ends the routine rather than pausing it.
  counter->setEnabled(false);
  frames(5);
  EXPECT_EQ(counter->displayScore, 3);
  EXPECT_FALSE(counter->routineRunning("ScoreUpdater"));
}

TEST_F(ScoreCounterTwoTest, AMissingDisplayOnlySkipsItsText) {
  // With no text to write to, the figure must still count: 1 at the start, 2 after a frame.
  counter->scoreUIDamage = {};
  counter->scoreDamage = 2;
  counter->StartCountingDamage();
  frames(2);
  EXPECT_EQ(counter->displayScoreDamage, 2);
}

}  // namespace
}  // namespace ringway::testing
