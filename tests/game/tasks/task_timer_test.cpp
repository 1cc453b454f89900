/*
 * Checks the countdown of a task level and the text it shows. The amount falls by 7 on every tick
 * of 7/60 s, so 60 units make one second, and formatting the amount as if it were seconds turns
 * its hours into the minutes on screen. The fixture links timer and controller both ways, since
 * running out of time has to bring up the controller's time-up screen.
 */
#include "game/tasks/task_timer.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

class TaskTimerTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    loadScene("Level", [this](rw::Scene& scene) {
      rw::GameObject& ui = scene.create("TimerText");
      text = ui.addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
      rw::GameObject& hurryObject = scene.create("Hurry");
      hurry = hurryObject.handle();
      rw::GameObject& controllerObject = scene.create("Controller");
      controller = controllerObject.addComponent<GameTasksController>().handleAs<GameTasksController>();
      rw::GameObject& timeUp = scene.create("TimeUp");
      timeUp.setActive(false);
      controller->timeUpScreen = timeUp.handle();
      auto& t = scene.create("Timer").addComponent<TaskTimer>();
      t.TimerText = text;
      t.HurryText = hurry;
      t.gController = controller;
      timer = t.handleAs<TaskTimer>();
      controller->TimeController = timer;
    });
  }

  /// Runs frames of 1/60 s until `until` holds or `limit` frames have passed; returns the count.
  template <class F>
  int runUntil(F until, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (until()) {
        return i;
      }
      frames(1);
    }
    // The condition is not tested again after the last frame, so a result equal to `limit` means
    // it was not seen in time; callers check for less.
    return limit;
  }

  rw::Handle<rw::ui::Text> text;
  rw::ObjectHandle hurry;
  rw::Handle<GameTasksController> controller;
  rw::Handle<TaskTimer> timer;
};

TEST(TimeSpanTextTest, HoursReadAsMinutesAndNegativeComponentsKeepTheirSign) {
  // 18000 s are five hours and read "05:00"; 90061 s are a day more than 3661 s, and the day is
  // dropped. 59.9996 rounds up to a full minute.
  const struct {
    double amount;
    bool withSeconds;
    const char* text;
  } cases[] = {
      {18000, false, "05:00"},   {696, false, "00:11"},       {0, false, "00:00"},
      {-4, false, "00:00"},      {-4, true, "00:00:-04"},     {3661, true, "01:01:01"},
      {90061, true, "01:01:01"}, {59.9996, true, "00:01:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatTimeSpan(c.amount, c.withSeconds), c.text) << c.amount;
  }
}

TEST_F(TaskTimerTest, FiveMinutesEndOnTheTickThatCrossesZero) {
  timer->StartTimer(18000.0F);
  EXPECT_EQ(text->text, "05:00");
  int ticks = 0;
  float last = timer->CurrentTime;
  const double started = engine().time().time;
  // Count the ticks: each takes 7 away.
  while (!log().containsSinceMark("Time's Up . . . . .. . . . .  .") && ticks < 3000) {
    frames(1);
    if (timer->CurrentTime != last) {
      // Ticks are worked out from the amount lost, so a frame holding more than one tick would
      // still be counted right.
      ticks += static_cast<int>(std::lround((last - timer->CurrentTime) / 7.0F));
      last = timer->CurrentTime;
    }
  }
  // 18000 / 7 is 2571.4, so tick 2572 is the first to cross zero: 18000 - 18004 = -4. At 7/60 s
  // each they take 300.07 s.
  EXPECT_EQ(ticks, 2572);
  EXPECT_EQ(timer->CurrentTime, -4.0F);
  EXPECT_NEAR(engine().time().time - started, 300.07, 0.02);
  EXPECT_FLOAT_EQ(engine().timeScale(), 0.001F);
  EXPECT_TRUE(controller->timeUpScreen->activeSelf());
  frames(1);
  EXPECT_EQ(text->text, "00:00");
  EXPECT_FALSE(timer->isInvoking("TimerTickMS"));
}

TEST_F(TaskTimerTest, HurryWarningShowsOnceAt696AndGoesFiveSecondsLater) {
  frames(320);  // past the start's five-second guard
  timer->StartTimer(801.0F);
  // Fifteen ticks take 1.75 s, about 105 frames. The tick before leaves 703, which does not yet
  // raise the warning.
  const int framesToHurry = runUntil([&] { return hurry->activeSelf(); }, 600);
  EXPECT_EQ(timer->CurrentTime, 696.0F) << "801 - 15 ticks of 7: the first amount in the band";
  EXPECT_LT(framesToHurry, 600);
  frames(5 * 60 + 2);
  EXPECT_FALSE(hurry->activeSelf());
  EXPECT_FALSE(timer->isHurry);
  frames(60);
  EXPECT_FALSE(hurry->activeSelf()) << "only once per pass through the band";
}

TEST_F(TaskTimerTest, RestartingKeepsOneScheduleAndPauseResumesFromTheRest) {
  timer->StartTimer(1000.0F);
  // Were the first schedule still running beside the second, the amount would fall twice as fast
  // and miss 444.
  timer->StartTimer(500.0F);
  frames(61);  // 1.0167 s: 8 ticks of 7/60 s
  EXPECT_EQ(timer->CurrentTime, 500.0F - 8 * 7.0F);
  timer->PauseTimer();
  frames(120);
  EXPECT_EQ(timer->CurrentTime, 444.0F);
  timer->ResumeTimer();
  frames(7);
  EXPECT_EQ(timer->CurrentTime, 437.0F) << "the first tick after resuming comes one full period later";
}

TEST_F(TaskTimerTest, AStartAtZeroEndsOnTheFirstTickAndTimeScaleZeroHaltsIt) {
  timer->StartTimer(0.0F);
  // Seven frames are exactly one tick, which takes the amount from 0 to -7.
  frames(7);
  EXPECT_TRUE(log().containsSinceMark("Time's Up"));

  timer->StartTimer(100.0F);
  engine().setTimeScale(0.0F);
  frames(120);
  EXPECT_EQ(timer->CurrentTime, 100.0F);
  EXPECT_EQ(text->text, "00:01") << "the display still refreshes";
}

}  // namespace
}  // namespace ringway
