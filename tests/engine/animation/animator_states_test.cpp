// An animator with states plays their clips onto the named nodes below it and moves between
// them on its parameters, blending the pose across a switch.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

using rw::animation::AnimationClip;
using rw::animation::Animator;
using rw::animation::AnimatorStates;
using rw::animation::eulerTrack;
using rw::animation::TransitionCondition;

/// The node's turn about y in degrees.
float yaw(const rw::GameObject& node) {
  return node.transform().localEulerAngles().y;
}

std::shared_ptr<const AnimatorStates> turnStates() {
  auto still = std::make_shared<AnimationClip>();
  still->name = "Still";
  still->tracks = {eulerTrack("Arm", {{0.0F, {0.0F, 10.0F, 0.0F}}})};
  auto swing = std::make_shared<AnimationClip>();
  swing->name = "Swing";
  swing->length = 2.0F;
  // 0 -> 80 degrees over a second, back over the next.
  swing->tracks = {eulerTrack(
      "Arm", {{0.0F, {0.0F, 0.0F, 0.0F}}, {1.0F, {0.0F, 80.0F, 0.0F}}, {2.0F, {0.0F, 0.0F, 0.0F}}})};
  auto states = std::make_shared<AnimatorStates>();
  states->states = {{"Still", still}, {"Swing", swing}};
  states->transitions = {{"Still", "Swing", "Go", TransitionCondition::Bool, true, 0.5F},
                         {"", "Still", "Stop", TransitionCondition::Trigger, true, 0.0F}};
  return states;
}

class AnimatorStatesTest : public EngineFixture {
 protected:
  void build(bool unscaled, const std::string& scene = "S") {
    loadScene(scene, [this, unscaled](rw::Scene& s) {
      rw::GameObject& actor = s.create("Actor");
      rw::GameObject& body = s.create("Body", &actor);
      arm = s.create("Arm", &body).handle();
      auto& a = actor.addComponent<Animator>();
      a.states = turnStates();
      a.defaultState = "Still";
      a.unscaledTime = unscaled;
      animator = a.handleAs<Animator>();
    });
  }
  rw::Handle<Animator> animator;
  rw::ObjectHandle arm;
};

TEST_F(AnimatorStatesTest, PlaysItsStateOnANodeFoundByNameAndSwitchesOnItsParameters) {
  build(false);
  frames(1);
  EXPECT_NEAR(yaw(*arm.get()), 10.0F, 0.01F);

  animator->setBool("Go", true);
  frames(15);  // a quarter second into the half-second blend
  EXPECT_EQ(animator->currentState(), "Swing");
  const float blended = yaw(*arm.get());
  EXPECT_GT(blended, 10.0F);  // leaving the old pose, not cut to the new one
  EXPECT_LT(blended, 20.0F);
  frames(45);  // one second into the swing, the blend long over
  EXPECT_NEAR(animator->stateTime(), 1.0F, 0.02F);
  EXPECT_NEAR(yaw(*arm.get()), 80.0F, 1.5F);
  frames(120);  // it loops: the second swing's top
  EXPECT_NEAR(yaw(*arm.get()), 80.0F, 1.5F);

  // A trigger from any state fires once and is used up; the bool stays, but only leads out of
  // "Still" again, so the animator goes straight back to swinging.
  animator->setTrigger("Stop");
  frames(1);
  EXPECT_FALSE(animator->isTriggerSet("Stop"));
  frames(1);
  EXPECT_EQ(animator->currentState(), "Swing");
}

TEST_F(AnimatorStatesTest, PlaysOnTheUnscaledClockWhenAskedAndOnGameTimeOtherwise) {
  for (const bool unscaled : {true, false}) {
    build(unscaled, unscaled ? "Unscaled" : "Scaled");
    engine().setTimeScale(0.0F);
    animator->setBool("Go", true);
    frames(60);
    EXPECT_NEAR(animator->stateTime(), unscaled ? 1.0F : 0.0F, 0.02F) << "unscaled " << unscaled;
    engine().setTimeScale(1.0F);
  }
}

TEST_F(AnimatorStatesTest, ANodeDestroyedAfterBindingIsSkippedAndOthersAreLeftAlone) {
  build(false);
  frames(1);  // binds "Arm"
  rw::GameObject& other = *engine().scenes().active()->findAny("Body");
  other.transform().localRotation = rw::Transform::fromEuler({0.0F, 33.0F, 0.0F});
  engine().destroyImmediate(*arm.get());
  frames(2);
  EXPECT_NEAR(other.transform().localEulerAngles().y, 33.0F, 0.01F);
  EXPECT_EQ(animator->currentState(), "Still");
}

}  // namespace
}  // namespace ringway::testing
