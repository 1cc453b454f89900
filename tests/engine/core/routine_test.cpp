/*
 * Exercises routines, coroutines that a component starts under a name and the engine resumes frame
 * by frame. The coroutines below await one kind of wait each, or nest or throw, and leave notes in
 * a Recorder's journal. The fixture supplies that recorder in a live scene, and the tests step
 * frames and read the journal. A routine runs to its first wait inside startRoutine(), and later
 * resumes between update and late update. It ends by finishing, by being stopped, by throwing, or
 * with its object's activity.
 */
#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>

#include "tests/engine/core/recorder.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

using ::testing::ElementsAre;

// The handle is taken by value, so the coroutine keeps its own copy across the wait.
rw::Routine waitScaled(rw::Handle<Recorder> self, float seconds) {
  co_await rw::WaitSeconds{seconds};
  self->note("waited");
}

rw::Routine waitReal(rw::Handle<Recorder> self, float seconds) {
  co_await rw::WaitRealSeconds{seconds};
  self->note("waited");
}

rw::Routine threeSteps(rw::Handle<Recorder> self) {
  self->note("r:1");
  // A wait of zero seconds still suspends, so "r:2" comes in the next frame, just as after
  // NextFrame.
  co_await rw::WaitSeconds{0.0F};
  self->note("r:2");
  co_await rw::NextFrame{};
  self->note("r:3");
}

// Never returns, so it runs until something stops it. The tag is a copy because a reference to the
// caller's temporary string would dangle after the first wait.
rw::Routine everyFrame(rw::Handle<Recorder> self, std::string tag) {
  for (;;) {
    self->note(tag);
    co_await rw::NextFrame{};
  }
}

// The flag is a reference so that a later change by the test is seen. It has to outlive the
// routine.
rw::Routine untilFlag(rw::Handle<Recorder> self, const bool& flag) {
  co_await rw::WaitUntil{[&flag] { return flag; }};
  self->note("flag seen");
}

// Its done() function is all that makes this type awaitable in a routine.
struct FakeRequest {
  bool finished = false;
  [[nodiscard]] bool done() const { return finished; }
};

rw::Routine untilRequest(rw::Handle<Recorder> self, const FakeRequest& request) {
  co_await request;
  self->note("request done");
}

rw::Routine inner(rw::Handle<Recorder> self) {
  self->note("inner:1");
  co_await rw::NextFrame{};
  self->note("inner:2");
}

rw::Routine outer(rw::Handle<Recorder> self) {
  self->note("outer:1");
  // Suspends the outer routine until the inner one has run to its end.
  co_await inner(self);
  self->note("outer:2");
}

// The flag chooses where the exception comes from: inside startRoutine(), or in a later frame when
// the engine resumes the routine.
rw::Routine failing(rw::Handle<Recorder> self, bool beforeFirstWait) {
  if (beforeFirstWait) {
    throw std::runtime_error("early boom");
  }
  co_await rw::NextFrame{};
  self->note("about to fail");
  throw std::runtime_error("late boom");
}

class RoutineTest : public EngineFixture {
 protected:
  /// A live scene with recorder "a" under a parent "p"; the journal starts empty.
  rw::Handle<Recorder> makeRecorder() {
    rw::Handle<Recorder> rec;
    loadScene("S", [&](rw::Scene& s) {
      rw::GameObject& parent = s.create("p");
      rec = s.create("a", &parent).addComponent<Recorder>(journal, "a").handleAs<Recorder>();
    });
    // Removes the hooks of the first frame, which loadScene() has already run.
    journal.clear();
    return rec;
  }
  [[nodiscard]] bool seen(const std::string& entry) const {
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
  }

  std::vector<std::string> journal;
  bool flag = false;
  FakeRequest request;
};

struct WaitCase {
  const char* name;
  float scale;
  bool realTime;
  int frames;  // frames of 1/60 s after which a 1 s wait is over; 0: never within 6000 frames
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, WaitEndsAfterItsDuration) {
  const WaitCase c = GetParam();
  rw::Handle<Recorder> rec = makeRecorder();
  engine().setTimeScale(c.scale);
  rec->startRoutine("wait", c.realTime ? waitReal(rec, 1.0F) : waitScaled(rec, 1.0F));
  if (c.frames == 0) {
    // With a time scale of zero no scaled time passes, so the wait can't end and the routine must
    // still be listed as running.
    frames(6000);
    EXPECT_FALSE(seen("a:waited"));
    EXPECT_TRUE(rec->routineRunning("wait"));
    return;
  }
  // Stopping one frame short and then stepping one more pins the end to an exact frame, neither
  // early nor late.
  frames(c.frames - 1);
  EXPECT_FALSE(seen("a:waited"));
  frames(1);
  EXPECT_TRUE(seen("a:waited"));
  EXPECT_FALSE(rec->routineRunning("wait"));
}

// At scale 0.01 each frame adds 0.01/60 s of scaled time, so one second takes 6000 frames. Real
// waits ignore the scale and take 60 frames even at scale 0.
INSTANTIATE_TEST_SUITE_P(Waits, RoutineWaitTest,
                         ::testing::Values(WaitCase{"scaled_at_1", 1.0F, false, 60},
                                           WaitCase{"scaled_at_0_01", 0.01F, false, 6000},
                                           WaitCase{"scaled_at_0", 0.0F, false, 0},
                                           WaitCase{"real_at_0", 0.0F, true, 60},
                                           WaitCase{"real_at_0_01", 0.01F, true, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndNeverResumesInTheFrameItSuspended) {
  rw::Handle<Recorder> rec = makeRecorder();
  rec->onUpdate = [](Recorder& self) {
    // loadScene() ran frame 1, so the routine starts during the update of the next frame. "a:r:1"
    // therefore follows "a:update" directly.
    if (self.engine().frameCount() == 2) {
      self.startRoutine("steps", threeSteps(self.handleAs<Recorder>()));
    }
  };
  frames(1);
  EXPECT_THAT(journal, ElementsAre("a:update", "a:r:1", "a:late"));
  journal.clear();
  frames(1);
  EXPECT_THAT(journal, ElementsAre("a:update", "a:r:2", "a:late"));
  journal.clear();
  frames(1);
  EXPECT_THAT(journal, ElementsAre("a:update", "a:r:3", "a:late"));
}

TEST_F(RoutineTest, WaitUntilAndRequestsAreTestedOncePerFrame) {
  rw::Handle<Recorder> rec = makeRecorder();
  rec->startRoutine("flag", untilFlag(rec, flag));
  rec->startRoutine("request", untilRequest(rec, request));
  frames(10);
  EXPECT_FALSE(seen("a:flag seen"));
  EXPECT_FALSE(seen("a:request done"));
  flag = true;
  frames(1);
  EXPECT_TRUE(seen("a:flag seen"));
  EXPECT_FALSE(seen("a:request done"));
  request.finished = true;
  frames(1);
  EXPECT_TRUE(seen("a:request done"));
  // Finished routines must also be removed from the engine, not merely stop running.
  EXPECT_EQ(engine().routines().count(), 0U);
}

TEST_F(RoutineTest, AwaitingANestedRoutineWaitsForItToEnd) {
  rw::Handle<Recorder> rec = makeRecorder();
  rec->startRoutine("outer", outer(rec));
  // No frame has run yet: starting the outer routine also runs the inner one up to its first wait.
  EXPECT_THAT(journal, ElementsAre("a:outer:1", "a:inner:1"));
  frames(3);
  // Removes the per-frame hooks so that only the order of the two routines is compared, whatever
  // frame each step fell in.
  std::erase_if(journal, [](const std::string& e) { return e == "a:update" || e == "a:late"; });
  EXPECT_THAT(journal, ElementsAre("a:outer:1", "a:inner:1", "a:inner:2", "a:outer:2"));
  EXPECT_EQ(engine().routines().count(), 0U);
}

TEST_F(RoutineTest, StopByNameStopsOnlyThatRoutine) {
  rw::Handle<Recorder> rec = makeRecorder();
  rec->startRoutine("x", everyFrame(rec, "x"));
  rec->startRoutine("y", everyFrame(rec, "y"));
  // Takes effect at once, as the check below shows without stepping a frame.
  rec->stopRoutine("x");
  EXPECT_FALSE(rec->routineRunning("x"));
  EXPECT_TRUE(rec->routineRunning("y"));
  journal.clear();
  frames(1);
  EXPECT_THAT(journal, ElementsAre("a:update", "a:y", "a:late"));
}

// `act` does something to the recorder or its object, and `keepsRunning` says whether its routines
// survive that.
struct StopCase {
  const char* name;
  std::function<void(rw::Engine&, Recorder&)> act;
  bool keepsRunning;
};

class RoutineStopTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStopTest, RoutinesEndWithTheirObjectsActivity) {
  const StopCase& c = GetParam();
  rw::Handle<Recorder> rec = makeRecorder();
  rec->startRoutine("loop", everyFrame(rec, "loop"));
  // This routine is suspended inside a nested one, so stopping it has to end both levels for the
  // count to reach zero.
  rec->startRoutine("nested", outer(rec));
  c.act(engine(), *rec);
  // Lets a deferred destroy finish, and the clear then drops anything noted in that frame. Only
  // what still runs afterwards can appear in the journal.
  frames(1);
  journal.clear();
  frames(2);
  EXPECT_EQ(seen("a:loop"), c.keepsRunning);
  EXPECT_EQ(engine().routines().count() > 0, c.keepsRunning);
  // The handle is empty in the two destroying cases, so only the deactivation cases are switched
  // on again. Activating both parent and object serves either one.
  if (rec && !c.keepsRunning) {
    rec->gameObject().parent()->setActive(true);
    rec->gameObject().setActive(true);
    frames(1);
    EXPECT_FALSE(seen("a:loop")) << "reactivation does not bring a routine back";
  }
}

// Only the object's activity matters to a routine. Disabling the component stops its updates but
// leaves its routines running, whereas deactivating the parent ends them because the object
// becomes inactive too.
INSTANTIATE_TEST_SUITE_P(
    Stops, RoutineStopTest,
    ::testing::Values(
        StopCase{"disabling_the_component", [](rw::Engine&, Recorder& r) { r.setEnabled(false); }, true},
        StopCase{"deactivating_the_object", [](rw::Engine&, Recorder& r) { r.gameObject().setActive(false); },
                 false},
        StopCase{"deactivating_the_parent",
                 [](rw::Engine&, Recorder& r) { r.gameObject().parent()->setActive(false); }, false},
        StopCase{"destroying_the_object", [](rw::Engine& e, Recorder& r) { e.destroy(r.gameObject()); },
                 false},
        StopCase{"destroying_the_component", [](rw::Engine& e, Recorder& r) { e.destroyImmediate(r); },
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedAndLogged) {
  rw::Handle<Recorder> rec = makeRecorder();
  rec->gameObject().setActive(false);
  // Refusal is reported through the log, not by an exception, so the caller carries on normally.
  rec->startRoutine("loop", everyFrame(rec, "loop"));
  EXPECT_FALSE(rec->routineRunning("loop"));
  EXPECT_EQ(log().count(rw::LogLevel::Error, "Routine 'loop' couldn't be started"), 1U);
}

TEST_F(RoutineTest, ExceptionEndsOnlyItsRoutineAndIsLogged) {
  rw::Handle<Recorder> rec = makeRecorder();
  // Serves as the control: it must still be noting its tag after both other routines have failed.
  rec->startRoutine("loop", everyFrame(rec, "loop"));
  rec->startRoutine("early", failing(rec, true));
  // Already logged before any frame has run, since this exception is thrown while startRoutine()
  // is still at work and must not escape to the caller.
  EXPECT_EQ(log().count(rw::LogLevel::Error, "Routine 'early' stopped by an exception: early boom"), 1U);
  rec->startRoutine("late", failing(rec, false));
  frames(1);
  EXPECT_TRUE(seen("a:about to fail"));
  EXPECT_EQ(log().count(rw::LogLevel::Error, "Routine 'late' stopped by an exception: late boom"), 1U);
  EXPECT_FALSE(rec->routineRunning("early"));
  EXPECT_FALSE(rec->routineRunning("late"));
  journal.clear();
  frames(1);
  EXPECT_TRUE(seen("a:loop"));
}

}  // namespace
}  // namespace ringway::testing
