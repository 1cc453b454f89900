// A two-bone limb reaches its end's new place without coming apart: the bones keep their
// lengths, bend the way they are told, and the end stays exactly where it was put.
#include "engine/animation/two_bone_reach.hpp"

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

using rw::animation::middleJoint;
using rw::animation::TwoBoneReach;

TEST(TwoBoneReachMathTest, TheMiddleJointKeepsBothBoneLengthsAndBendsTowardsThePole) {
  const glm::vec3 root{0.0F};
  const glm::vec3 pole{0.0F, -1.0F, 0.0F};
  struct Case {
    glm::vec3 target;
    bool reachable;
  };
  for (const Case& c : {Case{{0.5F, 0.0F, 0.0F}, true}, Case{{0.3F, 0.2F, 0.4F}, true},
                        Case{{2.0F, 0.0F, 0.0F}, false}, Case{{0.0F, 0.0F, 0.0F}, false}}) {
    const glm::vec3 middle = middleJoint(root, c.target, 0.3F, 0.4F, pole);
    EXPECT_NEAR(glm::length(middle - root), 0.3F, 1e-4F);
    if (c.reachable) {
      EXPECT_NEAR(glm::length(c.target - middle), 0.4F, 1e-4F);
      EXPECT_LT(middle.y, 0.1F);  // bent down, towards the pole
    }
  }
  // Out of reach: straight towards the target.
  const glm::vec3 straight = middleJoint(root, {2.0F, 0.0F, 0.0F}, 0.3F, 0.4F, pole);
  EXPECT_NEAR(straight.x, 0.3F, 1e-3F);
}

class TwoBoneReachTest : public EngineFixture {
 protected:
  TwoBoneReachTest() {
    loadScene("S", [this](rw::Scene& s) {
      rw::GameObject& body = s.create("Body");
      body.transform().localPosition = {1.0F, 2.0F, 3.0F};
      body.transform().setLocalEulerAngles({0.0F, 40.0F, 0.0F});
      rw::GameObject& upper = s.create("Upper", &body);
      rw::GameObject& lower = s.create("Lower", &upper);
      lower.transform().localPosition = {0.0F, -0.3F, 0.0F};
      rw::GameObject& hand = s.create("Hand", &lower);
      hand.transform().localPosition = {0.0F, -0.25F, 0.0F};
      auto& reach = body.addComponent<TwoBoneReach>();
      reach.chains.push_back({upper.handle(), lower.handle(), hand.handle(), {0.0F, -1.0F, 0.0F}});
      this->upper = upper.handle();
      this->lower = lower.handle();
      this->hand = hand.handle();
    });
  }
  /// Where the lower bone ends as it is now held.
  glm::vec3 tip() const {
    return glm::vec3(lower.get()->transform().worldMatrix() * glm::vec4(0.0F, -0.25F, 0.0F, 1.0F));
  }
  rw::ObjectHandle upper, lower, hand;
};

TEST_F(TwoBoneReachTest, TheArmFollowsAHandMovedEveryFrameAndStaysWhole) {
  const glm::vec3 shoulder = upper.get()->transform().position();
  for (const glm::vec3 offset :
       {glm::vec3(0.2F, -0.2F, 0.3F), glm::vec3(-0.1F, 0.25F, 0.2F), glm::vec3(0.0F, -0.5F, 0.1F)}) {
    hand.get()->transform().setPosition(shoulder + offset);
    frames(1);
    EXPECT_LT(glm::length(hand.get()->transform().position() - (shoulder + offset)), 1e-4F);
    EXPECT_LT(glm::length(tip() - (shoulder + offset)), 1e-3F) << "the hand came off the arm";
    EXPECT_NEAR(glm::length(lower.get()->transform().position() - shoulder), 0.3F, 1e-4F);
  }
  // Out of reach, the arm points at the hand, which stays where it was put.
  const glm::vec3 far = shoulder + glm::vec3(0.0F, 0.0F, 1.5F);
  hand.get()->transform().setPosition(far);
  frames(1);
  EXPECT_LT(glm::length(hand.get()->transform().position() - far), 1e-4F);
  const glm::vec3 along = glm::normalize(tip() - shoulder);
  EXPECT_GT(glm::dot(along, glm::normalize(far - shoulder)), 0.999F);
}

TEST_F(TwoBoneReachTest, AChainWithAMissingBoneIsSkipped) {
  const glm::vec3 before = upper.get()->transform().position();
  engine().destroyImmediate(*lower.get());
  frames(2);
  EXPECT_EQ(upper.get()->transform().position(), before);
  EXPECT_EQ(hand.get(), nullptr);
}

}  // namespace
}  // namespace ringway::testing
