/*
 * Pins down the order of the phases within a frame by letting a component and an engine system
 * write into one journal. The first frame covers start-up, and the second covers a delayed call, a
 * resumed routine, input and a destruction at the end of the frame. Both lists are compared in
 * full, so an extra or moved entry fails the test.
 */
#include <gmock/gmock.h>

#include "tests/engine/core/recorder.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

using ::testing::ElementsAre;

/// Writes the engine's own phases (physics, interface, rendering) into the same journal.
class JournalSystem : public rw::EngineSystem {
 public:
  explicit JournalSystem(std::vector<std::string>& journal) : journal_(&journal) {}
  void fixedStep(float /*dt*/) override { journal_->push_back("system:fixed"); }
  void interfacePass() override { journal_->push_back("system:interface"); }
  void render() override { journal_->push_back("system:render"); }

 private:
  std::vector<std::string>* journal_;
};

// The routine outlives the call that starts it, so it takes a handle by value, which is kept in
// the coroutine's own frame.
rw::Routine stepOnce(rw::Handle<Recorder> self) {
  self->note("routine:first");
  co_await rw::NextFrame{};
  self->note("routine:resumed");
}

class FrameOrderTest : public EngineFixture {
 protected:
  std::vector<std::string> journal;
};

TEST_F(FrameOrderTest, TickRunsEveryPhaseInTheDocumentedOrder) {
  engine().addSystem<JournalSystem>(journal);
  // Exactly one physics step per frame.
  engine().time().fixedDeltaTime = FrameSeconds;
  loadScene("S", [this](rw::Scene& s) {
    auto& rec = s.create("a").addComponent<Recorder>(journal, "a");
    rec.onStart = [](Recorder& self) {
      // Half a frame after the start falls between the first two frames, so the call comes due in
      // the second, after the update.
      self.invoke("Ping", 0.5F * FrameSeconds);
      // The routine runs up to its first co_await right away, which is why its first note directly
      // follows "a:start".
      self.startRoutine("steps", stepOnce(self.handleAs<Recorder>()));
    };
    rec.onFixedUpdate = [](Recorder& self) {
      self.note(self.engine().input().keyDown(rw::Key::Space) ? "fixed, space down" : "fixed");
    };
    rec.onUpdate = [](Recorder& self) {
      if (self.engine().frameCount() == 2) {
        // The object still gets its late update in this frame, because the destruction waits until
        // after rendering.
        self.engine().destroy(self.gameObject());
      }
    };
    rec.onDestroyed = [](Recorder& self) { self.engine().prefs().setInt("destroyed", 1); };
  });
  EXPECT_THAT(journal,
              ElementsAre("a:awake", "a:enable", "a:start", "a:routine:first", "a:fixed", "system:fixed",
                          "a:update", "a:late", "system:interface", "system:render"));

  journal.clear();
  // The tap is queued before the frame, and the fixed step, the first phase to run, must already
  // see it.
  engine().input().tapKey(rw::Key::Space);
  frames(1);
  EXPECT_THAT(journal,
              ElementsAre("a:fixed, space down", "system:fixed", "a:update", "a:ping", "a:routine:resumed",
                          "a:late", "system:interface", "system:render", "a:disable", "a:destroy"));
  EXPECT_EQ(prefs().getInt("destroyed"), 1);
  EXPECT_EQ(prefs().pendingCount(), 0U) << "the preference flush comes after the end-of-frame destroys";
}

}  // namespace
}  // namespace ringway::testing
