/*
 * Drives an animator that is given no clips or state table and checks its bookkeeping: the state
 * being played, the named parameters, and the same operations called by name. The fixture builds
 * one actor with the default state "Idle", and the tests reach it through a handle. They don't
 * call frames(), so what they check has to take effect at the call itself.
 */
#include "engine/animation/animator.hpp"

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

using rw::animation::Animator;
using rw::animation::PlayState;

class AnimatorTest : public EngineFixture {
 protected:
  AnimatorTest() {
    loadScene("S", [this](rw::Scene& s) {
      auto& a = s.create("Actor").addComponent<Animator>();
      a.defaultState = "Idle";
      animator = a.handleAs<Animator>();
    });
  }
  rw::Handle<Animator> animator;
};

TEST_F(AnimatorTest, StartsInItsDefaultStateAndPlaysStatesByName) {
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_EQ(animator->playState(), PlayState::Playing);
  animator->play("Run");
  animator->play("Run");
  EXPECT_EQ(animator->currentState(), "Run");
  // Entering "Idle" on load counts as the first play, the two calls above as the second and third.
  EXPECT_EQ(animator->playCount(), 3U);  // a replay of the same state is visible
  animator->stop();
  EXPECT_EQ(animator->playState(), PlayState::Stopped);
  animator->gameObject().setActive(false);
  animator->gameObject().setActive(true);
  EXPECT_EQ(animator->currentState(), "Run");  // re-enabling keeps what was played
}

TEST_F(AnimatorTest, TriggersStaySetUntilConsumedOnce) {
  EXPECT_FALSE(animator->consumeTrigger("Transition"));
  animator->setTrigger("Transition");
  EXPECT_TRUE(animator->isTriggerSet("Transition"));
  // Consuming reads and clears in one call, so the next attempt finds nothing.
  EXPECT_TRUE(animator->consumeTrigger("Transition"));
  EXPECT_FALSE(animator->consumeTrigger("Transition"));
  animator->setTrigger("Transition");
  // A reset takes back a trigger that has not been consumed yet.
  animator->resetTrigger("Transition");
  EXPECT_FALSE(animator->isTriggerSet("Transition"));
}

TEST_F(AnimatorTest, ParametersKeepTheirTypeAndAbsentOnesReadAsDefaults) {
  EXPECT_FALSE(animator->getBool("LookLeft"));
  EXPECT_EQ(animator->getInteger("Gear"), 0);
  animator->setBool("LookLeft", true);
  animator->setInteger("Gear", 3);
  animator->setFloat("Speed", 0.5F);
  EXPECT_TRUE(animator->getBool("LookLeft"));
  EXPECT_EQ(animator->getInteger("Gear"), 3);
  EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 0.5F);

  animator->setFloat("LookLeft", 2.0F);  // another type on the same name: refused, logged once
  animator->setFloat("LookLeft", 3.0F);
  animator->setTrigger("LookLeft");
  EXPECT_TRUE(animator->getBool("LookLeft"));
  EXPECT_FLOAT_EQ(animator->getFloat("LookLeft"), 0.0F);
  // Two setFloat calls, a setTrigger and a getFloat used the wrong type by now, yet the name is
  // logged a single time.
  EXPECT_EQ(log().count(rw::LogLevel::Warning, "parameter 'LookLeft'"), 1U);
}

TEST_F(AnimatorTest, OperationsAreCallableByName) {
  // These calls are expected to give an empty result, so the state checks below are what show that
  // they ran.
  EXPECT_FALSE(animator->call("SetTrigger", std::vector<rw::Value>{std::string("Go")}).has_value());
  EXPECT_FALSE(animator->call("SetBool", std::vector<rw::Value>{std::string("Open"), true}).has_value());
  EXPECT_FALSE(animator->call("Play", std::vector<rw::Value>{std::string("Wave")}).has_value());
  EXPECT_TRUE(animator->isTriggerSet("Go"));
  EXPECT_TRUE(animator->getBool("Open"));
  EXPECT_EQ(animator->currentState(), "Wave");
}

}  // namespace
}  // namespace ringway::testing
