/*
 * Checks a display that swaps the one object it shows at a fixed period, hiding the swap behind a
 * fade. The fader turns out at the start of a change, the object is replaced during the gap, and
 * the fader turns in again. The tests sample the display at both ends of that gap.
 */
#include "game/interface/random_object_enabler.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

class RandomObjectEnablerTest : public UiFixture {
 protected:
  // Creates the objects as children named "A", "B" and so on, so that shown() returns a string
  // that can be compared directly. It appends to objects, so a test that builds twice must clear
  // that list first.
  void display(int count, bool dontAnimateSingle = false) {
    build([&](rw::Scene& s) {
      rw::GameObject& o = s.create("Display");
      o.addComponent<rw::ui::UIGroup>();
      fader = o.addComponent<HDK_UIFade>().handleAs<HDK_UIFade>();
      auto& e = o.addComponent<RandomObjectEnabler>();
      e.DontAnimateIfSingleObject = dontAnimateSingle;
      for (int i = 0; i < count; ++i) {
        objects.push_back(s.create(std::string(1, static_cast<char>('A' + i)), &o).handle());
        e.Objects.push_back(objects.back());
      }
      enabler = e.handleAs<RandomObjectEnabler>();
    });
  }
  /// Runs frames until `target` frames after the start.
  void until(int target) {
    // Targets count from the start, not from the last call, and must not go backwards. Only frames
    // run through here are counted.
    step(target - frame_);
    frame_ = target;
  }
  /// The names of the objects shown now.
  [[nodiscard]] std::string shown() const {
    std::string names;
    for (const auto& h : objects) {
      if (h && h->activeSelf()) {
        names += h->name();
      }
    }
    return names;
  }
  // 5 s at 64 frames a second, which is 320 frames.
  static constexpr int Period = 5 * 64;
  static constexpr int FadeGap = 96;  // 1.5 s
  rw::Handle<HDK_UIFade> fader;
  rw::Handle<RandomObjectEnabler> enabler;
  std::vector<rw::ObjectHandle> objects;
  int frame_ = 0;
};

TEST_F(RandomObjectEnablerTest, ChangesBehindAFadeEveryPeriodShowingEachOncePerRun) {
  display(3);
  // The object shown at the start belongs to the first run, so 12 changes give 13 entries.
  std::vector<std::string> sequence{shown()};
  ASSERT_EQ(sequence.front().size(), 1U);
  for (int change = 1; change <= 12; ++change) {
    until(change * Period);  // the change begins: the fader turns out, the object stays
    EXPECT_TRUE(fader->TextOut);
    EXPECT_EQ(shown(), sequence.back());
    until(change * Period + FadeGap);  // then in again, with the next object
    EXPECT_TRUE(fader->TextIn);
    ASSERT_EQ(shown().size(), 1U);
    sequence.push_back(shown());
  }
  // Takes the entries in threes from the start: four full runs. The thirteenth entry opens a run
  // that never completes, and the condition leaves it out.
  for (std::size_t run = 0; run + 3 <= sequence.size(); run += 3) {
    std::string names;
    for (std::size_t i = run; i < run + 3; ++i) {
      names += sequence[i];
    }
    // Sorted because the order within a run is random; only the set of names is fixed.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, "ABC");
  }
  for (std::size_t i = 1; i < sequence.size(); ++i) {
    EXPECT_NE(sequence[i], sequence[i - 1]);  // also across the boundary between runs
  }
}

TEST_F(RandomObjectEnablerTest, FewerThanTwoObjectsNeverChange) {
  for (bool dontAnimate : {false, true}) {
    SCOPED_TRACE(dontAnimate);
    objects.clear();
    display(1, dontAnimate);
    EXPECT_EQ(shown(), "A");
    // No change is even scheduled, so a single object never fades out and back to itself.
    EXPECT_FALSE(enabler->isInvoking("ChangeObject"));
    step(Period * 2);
    EXPECT_EQ(shown(), "A");
  }
}

TEST_F(RandomObjectEnablerTest, NoObjectsAndDestroyedObjectsAreSkipped) {
  display(0);
  EXPECT_FALSE(enabler->isInvoking("ChangeObject"));
  // With nothing to show, the index keeps the value that means none.
  EXPECT_EQ(enabler->LastObjectIndex, -1);

  objects.clear();
  display(2);
  const std::string first = shown();
  // Destroys the object on show, so the next change has to hide something that no longer exists.
  engine().destroy(*engine().findAny(first));
  step(Period + FadeGap);  // hiding the one that is gone is skipped
  // With two objects the one not shown first must come next, whichever of them the start picked.
  EXPECT_EQ(shown(), first == "A" ? "B" : "A");
}

}  // namespace
}  // namespace ringway::testing
