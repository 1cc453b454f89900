/*
 * Checks the component that shows one of several loading animations, chosen by its index among the
 * tagged children of a holder. `build` makes the holder and loads it as a scene, after which the
 * tests read which animations are active, the collected names and the logged errors. The selection
 * is redone each frame, so changes to the children show after one step. `Finalize` instead acts at
 * once and leaves just the chosen animation.
 */
#include "game/shell/loading_animation_selector.hpp"

#include <gmock/gmock.h>

#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

using ::testing::ElementsAre;

// Kept letter for letter as logged, because `errors()` counts log lines by this text.
constexpr std::string_view NotFinalized = "Havent Finalized Loading Screen Animation Yet !!";

/// A holder whose children are tagged animations (named `tagged`) with two untagged children
/// between them: "Backdrop" (active) and "Hint" (inactive), which the selector must leave alone.
class LoadingAnimationSelectorTest : public EngineFixture {
 protected:
  // The untagged pair goes in right after the first animation, so that child order and tagged
  // position differ: with "Wheel", "Dots" and "Flag", "Dots" is the fourth child but has index 1.
  // With an empty list neither is created, and `backdrop` and `hint` stay empty.
  void build(const std::vector<std::string>& tagged, int index) {
    loadScene("Loading", [&](rw::Scene& s) {
      rw::GameObject& holder = s.create("Animations");
      for (std::size_t k = 0; k < tagged.size(); ++k) {
        rw::GameObject& icon = s.create(tagged[k], &holder);
        icon.setTag(std::string(LoadingAnimationSelector::AnimationTag));
        animations.push_back(icon.handle());
        if (k == 0) {
          backdrop = s.create("Backdrop", &holder).handle();
          hint = s.create("Hint", &holder).handle();
          hint->setActive(false);
        }
      }
      auto& sel = holder.addComponent<LoadingAnimationSelector>();
      sel.LoadedAnimationIndex = index;
      selector = sel.handleAs<LoadingAnimationSelector>();
    });
  }
  // A destroyed animation counts as inactive; the handle is tested before it is followed.
  std::vector<bool> activeAnimations() const {
    std::vector<bool> active;
    for (const auto& a : animations) {
      active.push_back(a && a->activeSelf());
    }
    return active;
  }
  // Counts over the whole log, not since a mark, so tests that care about new errors compare with
  // an earlier count.
  std::size_t errors() { return log().count(rw::LogLevel::Error, NotFinalized); }

  rw::Handle<LoadingAnimationSelector> selector;
  std::vector<rw::ObjectHandle> animations;
  rw::ObjectHandle backdrop;
  rw::ObjectHandle hint;
};

struct IndexCase {
  int index;
  std::vector<bool> active;
};

class LoadingAnimationIndexTest : public LoadingAnimationSelectorTest,
                                  public ::testing::WithParamInterface<IndexCase> {};

TEST_P(LoadingAnimationIndexTest, OnlyTheTaggedChildAtTheIndexIsActiveAndUntaggedOnesAreUntouched) {
  build({"Wheel", "Dots", "Flag"}, GetParam().index);
  EXPECT_EQ(activeAnimations(), GetParam().active);
  EXPECT_THAT(selector->names, ElementsAre("Wheel", "Dots", "Flag"));
  EXPECT_EQ(selector->GetLength(), 3);
  EXPECT_TRUE(backdrop->activeSelf());
  EXPECT_FALSE(hint->activeSelf());
}

// An index outside 0 to 2 is neither clamped nor wrapped: 3 and -1 hide every animation.
INSTANTIATE_TEST_SUITE_P(Indices, LoadingAnimationIndexTest,
                         ::testing::Values(IndexCase{0, {true, false, false}},
                                           IndexCase{1, {false, true, false}},
                                           IndexCase{2, {false, false, true}},
                                           IndexCase{3, {false, false, false}},
                                           IndexCase{-1, {false, false, false}}),
                         [](const ::testing::TestParamInfo<IndexCase>& info) {
                           // Test names may not contain a minus sign, so -1 becomes "Minus1".
                           const int i = info.param.index;
                           return i < 0 ? "Minus" + std::to_string(-i) : std::to_string(i);
                         });

TEST_F(LoadingAnimationSelectorTest, NamesAndChoiceAreRebuiltEveryFrame) {
  build({"Wheel", "Dots", "Flag"}, 1);
  animations[1]->setName("Spinner");
  animations[0]->setTag("Untagged");
  // Index 1 had hidden this one. Switching it on after removing its tag shows whether the selector
  // still touches it.
  animations[0]->setActive(true);
  // A new object starts active, so finding it inactive after the frame proves that the selector
  // picked it up.
  rw::GameObject& added = engine().scenes().active()->create("Stars", &selector->gameObject());
  added.setTag(std::string(LoadingAnimationSelector::AnimationTag));
  frames(1);
  // Positions count tagged children only: "Flag" is now second.
  EXPECT_THAT(selector->names, ElementsAre("Spinner", "Flag", "Stars"));
  EXPECT_TRUE(animations[0]->activeSelf()) << "an untagged child keeps its state";
  EXPECT_FALSE(animations[1]->activeSelf());
  EXPECT_TRUE(animations[2]->activeSelf());
  EXPECT_FALSE(added.activeSelf());
}

// `tagged` lists the animations to build; `logsEveryFrame` is expected as soon as there are two or
// more.
struct ErrorCase {
  std::vector<std::string> tagged;
  bool logsEveryFrame;
};

class LoadingAnimationErrorTest : public LoadingAnimationSelectorTest,
                                  public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(LoadingAnimationErrorTest, ErrorIsLoggedEveryFrameWhileMoreThanOneAnimationIsLeft) {
  build(GetParam().tagged, 0);
  frames(9);
  // Ten, not nine: loading the scene in `build` already runs one frame.
  EXPECT_EQ(errors(), GetParam().logsEveryFrame ? 10U : 0U);
}

INSTANTIATE_TEST_SUITE_P(Counts, LoadingAnimationErrorTest,
                         ::testing::Values(ErrorCase{{}, false}, ErrorCase{{"Wheel"}, false},
                                           ErrorCase{{"Wheel", "Dots"}, true},
                                           ErrorCase{{"Wheel", "Dots", "Flag"}, true}),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) {
                           return std::to_string(info.param.tagged.size()) + "Tagged";
                         });

// Pins a mended behaviour: after Finalize the chosen index follows its animation to position 0
// instead of keeping its value. The chosen animation is then the only tagged child, and a kept
// index of 2 would hide it on the next frame, leaving the loading screen with no animation at all.
TEST_F(LoadingAnimationSelectorTest, FinalizeDestroysTheOtherAnimationsAtOnceAndTheChosenOneStaysShown) {
  build({"Wheel", "Dots", "Flag"}, 2);
  selector->Finalize();
  // No frame has been stepped since `Finalize`, so the handles must already be empty; destruction
  // left until the end of a frame would fail here.
  EXPECT_FALSE(animations[0]);
  EXPECT_FALSE(animations[1]);
  ASSERT_TRUE(animations[2]);
  EXPECT_EQ(selector->GetLength(), 1);
  EXPECT_EQ(selector->LoadedAnimationIndex, 0) << "the index follows the chosen animation to position 0";
  EXPECT_TRUE(backdrop && hint) << "untagged children are not animations";

  // Three tagged animations have already logged errors while the scene was loading, so the check
  // is that the count stops growing, not that it is zero.
  const std::size_t before = errors();
  frames(3);
  EXPECT_TRUE(animations[2]->activeSelf()) << "the only animation left is the chosen one";
  EXPECT_THAT(selector->names, ElementsAre("Flag"));
  EXPECT_EQ(errors(), before);
}

TEST_F(LoadingAnimationSelectorTest, FinalizeIsCallableByName) {
  build({"Wheel", "Dots"}, 0);
  // The call returns no value; its effect is seen in which of the two handles is still alive.
  EXPECT_FALSE(selector->call("Finalize").has_value());
  EXPECT_TRUE(animations[0]);
  EXPECT_FALSE(animations[1]);
}

}  // namespace
}  // namespace ringway::testing
