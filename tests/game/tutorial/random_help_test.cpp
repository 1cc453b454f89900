/*
 * Checks the rotation of help tips on a text that fades out and in between them. The fixture steps
 * 64 times a second; a change is due every five seconds, and the new tip replaces the old one a
 * second after the fade-out begins. rotate() follows that timetable and returns the tips in order,
 * which the tests then search for repeats.
 */
#include "game/tutorial/random_help.hpp"

#include <gtest/gtest.h>

#include <set>

#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

class RandomHelpTest : public UiFixture {
 protected:
  void tips(std::vector<std::string> texts, bool dontAnimateSingle = true) {
    build([&](rw::Scene& s) {
      rw::GameObject& o = s.create("Tips");
      o.addComponent<rw::ui::UIGroup>();
      fader = o.addComponent<HDK_UIFade>().handleAs<HDK_UIFade>();
      display = o.addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
      auto& h = o.addComponent<RandomHelp>();
      h.texts = std::move(texts);
      h.DontAnimateIfSingleObject = dontAnimateSingle;
      help = h.handleAs<RandomHelp>();
    });
  }
  /// The tip after each of `changes` changes (5 s apart, each shown 1 s after its fade-out).
  std::vector<std::string> rotate(int changes) {
    std::vector<std::string> seen{display->text};
    // Stops one second short of the first change. Each round below then takes 1 + 1 + 3 = 5 s and
    // ends at the same point before the next change.
    step(4 * 64);
    for (int i = 0; i < changes; ++i) {
      step(64);  // the change: fading out, same tip
      EXPECT_TRUE(fader->TextOut);
      EXPECT_EQ(display->text, seen.back());
      step(64);  // 1 s later: fading in with the next tip
      EXPECT_TRUE(fader->TextIn);
      seen.push_back(display->text);
      step(3 * 64);
    }
    return seen;
  }
  rw::Handle<HDK_UIFade> fader;
  rw::Handle<rw::ui::Text> display;
  rw::Handle<RandomHelp> help;
};

TEST_F(RandomHelpTest, EachCycleShowsEveryTipOnceAndNeverRepeatsAcrossCycles) {
  tips({"Brake early", "Follow the rings", "Watch the clock"});
  const std::vector<std::string> seen = rotate(9);
  // Nine changes give ten tips: three full cycles starting at 0, 3 and 6, plus one more. The loop
  // after this covers the seams between cycles, where a fresh shuffle could repeat the last tip.
  for (std::size_t cycle = 0; cycle + 3 <= seen.size(); cycle += 3) {
    EXPECT_EQ(std::set<std::string>(seen.begin() + static_cast<long>(cycle),
                                    seen.begin() + static_cast<long>(cycle) + 3)
                  .size(),
              3U);
  }
  for (std::size_t i = 1; i < seen.size(); ++i) {
    EXPECT_NE(seen[i], seen[i - 1]);
  }
}

TEST_F(RandomHelpTest, TwoTipsAlternate) {
  tips({"One", "Two"});
  const std::vector<std::string> seen = rotate(4);
  for (std::size_t i = 1; i < seen.size(); ++i) {
    EXPECT_NE(seen[i], seen[i - 1]);
  }
}

TEST_F(RandomHelpTest, OneTipIsShownAndNeverChanges) {
  for (bool dontAnimate : {true, false}) {
    SCOPED_TRACE(dontAnimate);
    tips({"Only tip"}, dontAnimate);
    EXPECT_EQ(display->text, "Only tip");
    EXPECT_FALSE(help->isInvoking("ChangeText"));
    help->SetText();  // even a direct redraw cannot hang on a single tip
    // Twelve seconds would cover two changes if any were scheduled.
    step(64 * 12);
    EXPECT_EQ(display->text, "Only tip");
  }
}

TEST_F(RandomHelpTest, NoTipsShowNothing) {
  tips({});
  // Runs past the time of a first change; the index stays at -1 because there is no tip to point
  // to.
  step(64 * 6);
  EXPECT_EQ(display->text, "");
  EXPECT_EQ(help->HelpIndex, -1);
}

}  // namespace
}  // namespace ringway::testing
