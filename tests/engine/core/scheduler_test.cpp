/*
 * Checks delayed and repeating calls made by name on a component, using a recorder that writes
 * each call to a journal. A test schedules calls, runs frames of a chosen length and compares
 * counts or the exact order of entries. Deadlines are in scaled game time, and due calls run
 * between a frame's update and late phases. The cases cover rounding at frame ends, calls
 * scheduled from within calls, long frames, cancelling and destroyed components.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "tests/engine/core/recorder.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SchedulerTest : public EngineFixture {
 protected:
  /// A live scene with one recorder "a"; the journal starts empty.
  rw::Handle<Recorder> makeRecorder() {
    rw::Handle<Recorder> rec;
    loadScene("S", [&](rw::Scene& s) {
      rec = s.create("a").addComponent<Recorder>(journal, "a").handleAs<Recorder>();
    });
    journal.clear();
    return rec;
  }
  [[nodiscard]] long seen(const std::string& entry) const {
    return std::count(journal.begin(), journal.end(), entry);
  }

  std::vector<std::string> journal;
};

struct ScaledCallCase {
  float scale;
  int frames;  // frames of 1/60 s to run after scheduling
  int pings;   // Ping after 1 s
  int ticks;   // Tick after 0.25 s, then every 0.5 s
};

class ScaledCallTest : public SchedulerTest, public ::testing::WithParamInterface<ScaledCallCase> {};

TEST_P(ScaledCallTest, CallsRunOnScaledTime) {
  const ScaledCallCase c = GetParam();
  rw::Handle<Recorder> rec = makeRecorder();
  // Set before scheduling, so the delays below elapse at this scale from the start.
  engine().setTimeScale(c.scale);
  rec->invoke("Ping", 1.0F);
  rec->invokeRepeating("Tick", 0.25F, 0.5F);
  EXPECT_TRUE(rec->isInvoking("Ping"));
  EXPECT_TRUE(rec->isInvoking("Tick"));
  // 90 frames at scale 1 and 9000 at scale 0.01 both make 1.5 s of game time; at scale 0 no time
  // passes and Ping stays pending.
  frames(c.frames);
  EXPECT_EQ(seen("a:ping"), c.pings);
  EXPECT_EQ(seen("a:tick"), c.ticks);
  EXPECT_EQ(rec->isInvoking("Ping"), c.pings == 0) << "a single call is over once it ran";
  EXPECT_TRUE(rec->isInvoking("Tick")) << "a repeating call runs until cancelled";
  rec->cancelInvoke("Tick");
  EXPECT_FALSE(rec->isInvoking("Tick"));
  // The same span again: at the non-zero scales an uncancelled Tick would fire three more times,
  // at 1.75, 2.25 and 2.75 s.
  frames(c.frames);
  EXPECT_EQ(seen("a:tick"), c.ticks);
}

// 1.5 s of scaled time for the non-zero scales: Ping at 1.0, Tick at 0.25, 0.75 and 1.25.
INSTANTIATE_TEST_SUITE_P(Scales, ScaledCallTest,
                         ::testing::Values(ScaledCallCase{1.0F, 90, 1, 3}, ScaledCallCase{0.01F, 9000, 1, 3},
                                           ScaledCallCase{0.0F, 9000, 0, 0}));

TEST_F(SchedulerTest, CallDueOnAFrameBoundaryRunsInThatFrame) {
  rw::Handle<Recorder> rec = makeRecorder();
  rec->invoke("Ping", 0.5F);
  // 0.5 s is 30 frames of 1/60 s. After 29 the clock stands near 0.483 s, so the call must still
  // be waiting; the 30th frame ends on the deadline and has to run it despite rounding.
  frames(29);
  EXPECT_THAT(journal, ::testing::Not(::testing::Contains("a:ping")));
  frames(1);
  EXPECT_EQ(seen("a:ping"), 1);
}

TEST_F(SchedulerTest, UnknownNamesAndBadPeriodsAreLoggedAndScheduleNothing) {
  rw::Handle<Recorder> rec = makeRecorder();
  // The name is checked when the call is scheduled, so the error is there before any frame runs.
  rec->invoke("Nope", 0.1F);
  EXPECT_EQ(log().count(rw::LogLevel::Error, "Trying to Invoke method: Recorder.Nope couldn't be called."),
            1U);
  rec->invokeRepeating("Nope", 0.1F, 0.1F);
  EXPECT_EQ(log().count(rw::LogLevel::Error, "Trying to Invoke method: Recorder.Nope couldn't be called."),
            2U);
  // Tick is a known name, so it is the period that is refused here. With a period of 0 the next
  // deadline would equal the last one, and catching up within a frame could not end.
  rec->invokeRepeating("Tick", 0.1F, 0.0F);
  EXPECT_EQ(log().count(rw::LogLevel::Error, "Recorder.Tick needs a period above 0"), 1U);
  EXPECT_FALSE(rec->isInvoking());
  EXPECT_EQ(engine().scheduler().count(), 0U);
}

TEST_F(SchedulerTest, CancelIsPerComponent) {
  rw::Handle<Recorder> a = makeRecorder();
  rw::Handle<Recorder> b = a->gameObject().addComponent<Recorder>(journal, "b").handleAs<Recorder>();
  journal.clear();
  a->invoke("Ping", 0.0F);
  b->invoke("Ping", 0.0F);
  a->invokeRepeating("Tick", 0.0F, 1.0F);
  // Without a name this drops both of a's calls, while b's Ping stays although both components sit
  // on the same object.
  a->cancelInvoke();
  EXPECT_FALSE(a->isInvoking());
  EXPECT_TRUE(b->isInvoking("Ping"));
  frames(1);
  EXPECT_EQ(seen("a:ping"), 0);
  EXPECT_EQ(seen("a:tick"), 0);
  EXPECT_EQ(seen("b:ping"), 1);
}

TEST_F(SchedulerTest, CallScheduledByADueCallWaitsForTheNextFrame) {
  rw::Handle<Recorder> rec = makeRecorder();
  rec->onPing = [](Recorder& self) { self.invoke("Tick", 0.0F); };
  rec->invoke("Ping", 0.0F);
  frames(1);
  // Tick has no delay and is already due when Ping schedules it, yet it is held for the next
  // frame. Otherwise a call that keeps rescheduling itself with no delay could keep one frame
  // going forever.
  EXPECT_THAT(journal, ElementsAre("a:update", "a:ping", "a:late"));
  journal.clear();
  frames(1);
  EXPECT_THAT(journal, ElementsAre("a:update", "a:tick", "a:late"));
}

TEST_F(SchedulerTest, CallMadeByADueCallDoesNotHoldBackOthersDueOnTheFrameBoundary) {
  rw::Handle<Recorder> rec = makeRecorder();
  bool first = true;
  rec->onPing = [&first](Recorder& self) {
    // True for the first Ping alone, so the second one schedules nothing and exactly one Tick is
    // expected.
    if (std::exchange(first, false)) {
      self.invoke("Tick", 0.0F);
    }
  };
  rec->invoke("Ping", 0.1F);
  // Due a rounding error after the frame ends, which still counts as within it.
  rec->invoke("Ping", std::nextafter(0.25F, 1.0F));
  frames(1, 0.25F);
  EXPECT_THAT(journal, ElementsAre("a:update", "a:ping", "a:ping", "a:late"));
  journal.clear();
  frames(1);
  EXPECT_THAT(journal, ElementsAre("a:update", "a:tick", "a:late"));
}

TEST_F(SchedulerTest, LongFrameRunsOverdueCallsInDeadlineOrderAndRepeatingOnesCatchUp) {
  rw::Handle<Recorder> rec = makeRecorder();
  rec->invokeRepeating("Tick", 0.1F, 0.1F);
  rec->invoke("Ping", 0.15F);
  frames(1, 0.3F);
  // Deadlines are 0.1, 0.15, 0.2 and 0.3 s, hence tick, ping, tick, tick. The repeating call runs
  // once per missed period instead of once per frame.
  EXPECT_THAT(journal, ElementsAre("a:update", "a:tick", "a:ping", "a:tick", "a:tick", "a:late"));
}

TEST_F(SchedulerTest, CallsOfADestroyedComponentAreDropped) {
  rw::Handle<Recorder> rec = makeRecorder();
  rec->invoke("Ping", 0.5F);
  rec->invokeRepeating("Tick", 0.5F, 0.5F);
  engine().destroy(rec->gameObject());
  frames(1);
  EXPECT_FALSE(rec);
  EXPECT_EQ(engine().scheduler().count(), 0U);
  journal.clear();
  // One second of frames, past the 0.5 s deadlines and Tick's repeat at 1.0 s, so a call that had
  // survived would show in the journal.
  frames(60);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_EQ(log().count(rw::LogLevel::Error, ""), 0U);
}

}  // namespace
}  // namespace ringway::testing

namespace ringway::testing {
namespace {

// Cancelled far-off calls must not pile up: a timer restarted every frame stays cheap and the
// call scheduled last still fires on time.
class RestartedTimerTest : public EngineFixture {
 protected:
  std::vector<std::string> journal;
};

TEST_F(RestartedTimerTest, RestartingAFarOffCallManyTimesKeepsOnlyTheLastOne) {
  rw::Handle<Recorder> timer;
  loadScene("S", [&](rw::Scene& s) {
    timer = s.create("t").addComponent<Recorder>(journal, "t").handleAs<Recorder>();
  });
  // Each round leaves a cancelled call whose deadline is 1000 s away, so waiting for deadlines to
  // pass would not get rid of them within this test.
  for (int i = 0; i < 100'000; ++i) {
    timer->invoke("Ping", 1000.0F);
    timer->cancelInvoke("Ping");
  }
  timer->invoke("Ping", 0.05F);
  EXPECT_EQ(engine().scheduler().count(), 1U);
  // 0.05 s is three frames of 1/60 s; the fourth is slack for rounding.
  frames(4);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "t:ping"), 1);
  EXPECT_FALSE(timer->isInvoking("Ping"));
}

}  // namespace
}  // namespace ringway::testing
