/*
 * Each test builds a one-object scene, advances it by counted frames and reads the animator to
 * find the exact step on which its boolean flips. The scene is built inside a callback, so handles
 * taken there are what the test bodies use afterwards to reach the animator and the setter's
 * pending calls.
 */
#include "game/interface/set_state.hpp"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

class SetStateTest : public UiFixture {
 protected:
  void actor(float delay, float duration, bool withAnimator = true) {
    build([&](rw::Scene& s) {
      rw::GameObject& o = s.create("Driver");
      auto& state = o.addComponent<SetState>();
      if (withAnimator) {
        anim = o.addComponent<rw::animation::Animator>().handleAs<rw::animation::Animator>();
        state.Anim = anim;
      }
      state.Delay = delay;
      state.Duration = duration;
      state.value = true;
      setter = state.handleAs<SetState>();
    });
  }
  rw::Handle<rw::animation::Animator> anim;
  rw::Handle<SetState> setter;
};

TEST_F(SetStateTest, SetsTheParameterAfterTheDelayAndTurnsItBackAfterTheDuration) {
  actor(1.0F, 3.0F);
  // At 1/64 s a frame, 1 s takes 64 frames, so 63 steps stop one short. The 3 s duration is 192
  // frames, split 191 + 1 in the same way.
  step(63);
  EXPECT_FALSE(anim->getBool("LookLeft"));
  step();
  EXPECT_TRUE(anim->getBool("LookLeft"));
  step(191);
  EXPECT_TRUE(anim->getBool("LookLeft"));
  step();
  EXPECT_FALSE(anim->getBool("LookLeft"));
  // Turning back writes false and leaves the parameter in place.
  EXPECT_NE(anim->parameter("LookLeft"), nullptr);
}

TEST_F(SetStateTest, NegativeDurationNeverTurnsItBack) {
  actor(0.0F, -1.0F);
  step(64 * 20);
  EXPECT_TRUE(anim->getBool("LookLeft"));
  EXPECT_FALSE(setter->isInvoking("TurnOff"));
}

TEST_F(SetStateTest, MissingAnimatorIsSkipped) {
  actor(0.0F, 0.5F, false);
  // One second covers the 0.5 s duration as well, so neither call may still be pending.
  step(64);
  EXPECT_FALSE(setter->isInvoking());
}

}  // namespace
}  // namespace ringway::testing
