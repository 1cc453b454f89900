/*
 * Checks the timing of a message that fades in and out a set number of times. The run is turned
 * into a list of dated events, so one comparison covers order, times and the end.
 */
#include "game/interface/fade_in_out_advanced.hpp"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

class FadeInOutAdvancedTest : public UiFixture {
 protected:
  /// Runs `seconds` and lists the moments (seconds after the start) at which the fader turned in
  /// ("in 1") or out, and when the object went ("gone 10").
  std::vector<std::string> run(int count, bool selfDestruct, int seconds) {
    build([&](rw::Scene& s) {
      rw::GameObject& o = s.create("Message");
      o.addComponent<rw::ui::UIGroup>();
      fader = o.addComponent<HDK_UIFade>().handleAs<HDK_UIFade>();
      auto& f = o.addComponent<FadeInOutAdvanced>();
      f.Count = count;
      f.SelfDestructAfter = selfDestruct;
      message = o.handle();
    });
    std::vector<std::string> moments;
    bool in = false;
    bool out = false;
    for (int frame = 1; frame <= seconds * 64; ++frame) {
      step();
      // Whole seconds, with a "+" for a moment between them: frame 192 gives "3" and frame 200
      // gives "3+", so a late change can't pass as exact.
      const std::string at = std::to_string(frame / 64) + (frame % 64 == 0 ? "" : "+");
      // Tested before the fader is read, since the fader sits on the same object and goes with it.
      if (!message) {
        moments.push_back("gone " + at);
        break;
      }
      if (fader->TextIn != in || fader->TextOut != out) {
        in = fader->TextIn;
        out = fader->TextOut;
        moments.push_back((in ? "in " : "out ") + at);
      }
    }
    return moments;
  }
  rw::Handle<HDK_UIFade> fader;
  rw::ObjectHandle message;
};

TEST_F(FadeInOutAdvancedTest, ShowsCountTimesOnTheDefaultTimingThenDestroysItself) {
  // Each showing takes 3 s, in at 1 and out at 3. The object goes 1 s after the last fade-out at
  // 9.
  EXPECT_EQ(run(3, true, 12),
            (std::vector<std::string>{"in 1", "out 3", "in 4", "out 6", "in 7", "out 9", "gone 10"}));
}

TEST_F(FadeInOutAdvancedTest, ShowsAtLeastOnceAndStaysWithoutSelfDestruct) {
  EXPECT_EQ(run(0, false, 12), (std::vector<std::string>{"in 1", "out 3"}));
  EXPECT_TRUE(message);
}

}  // namespace
}  // namespace ringway::testing
