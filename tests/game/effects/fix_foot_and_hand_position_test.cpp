/*
 * Checks that a character's hands and feet are placed on their target objects after the frame's
 * updates have run. The targets hang below a body that moves in update, and the fixing component
 * is created before that body, so a fix applied too early would leave the limbs one step behind.
 * The fixture wires four limb and target pairs into the component, and the tests then step frames
 * and compare world positions.
 */
#include "game/effects/fix_foot_and_hand_position.hpp"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

/// Moves its object along x in update, as an animated body part would.
class Sway : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "Sway";
  void update() override { transform().localPosition.x += 1.0F; }
};

class FixFootAndHandPositionTest : public EngineFixture {
 protected:
  FixFootAndHandPositionTest() {
    loadScene("S", [this](rw::Scene& s) {
      // The pose fix comes before the targets' mover, so only running after every update can pin
      // the limbs to where the targets are this frame.
      fix = s.create("Character").addComponent<fixFootAndHandPosition>().handleAs<fixFootAndHandPosition>();
      rw::GameObject& body = s.create("Body");
      body.transform().localPosition = glm::vec3(0.0F, 5.0F, 0.0F);
      body.addComponent<Sway>();
      // The last two parameters refer to the component's own fields, so assigning them wires the
      // pair. The limb is a root object while the target is a child of the moving body, so copying
      // local instead of world positions would fail.
      auto pair = [&](const char* name, float x, rw::ObjectHandle& limb, rw::ObjectHandle& target) {
        limb = s.create(std::string(name)).handle();
        rw::GameObject& t = s.create(std::string(name) + "Target", &body);
        t.transform().localPosition = glm::vec3(x, 0.0F, 1.0F);
        target = t.handle();
      };
      // The x values differ from pair to pair, so a limb placed on another limb's target would be
      // noticed.
      pair("LeftHand", 1.0F, fix->leftHandPosition, fix->leftHandPositionTarget);
      pair("RightHand", 2.0F, fix->rightHandPosition, fix->rightHandPositionTarget);
      pair("LeftFoot", 3.0F, fix->leftFootPosition, fix->leftFootPositionTarget);
      pair("RightFoot", 4.0F, fix->rightFootPosition, fix->rightFootPositionTarget);
    });
  }
  rw::Handle<fixFootAndHandPosition> fix;
};

TEST_F(FixFootAndHandPositionTest, EveryLimbIsAtItsTargetsWorldPositionAfterTheFrame) {
  frames(3);
  for (const auto& [limb, target] : {std::pair{fix->leftHandPosition, fix->leftHandPositionTarget},
                                     std::pair{fix->rightHandPosition, fix->rightHandPositionTarget},
                                     std::pair{fix->leftFootPosition, fix->leftFootPositionTarget},
                                     std::pair{fix->rightFootPosition, fix->rightFootPositionTarget}}) {
    EXPECT_EQ(limb->transform().position(), target->transform().position()) << limb->name();
  }
  // The load frame and the three above move the body to x = 4. The target adds its local (1, 0, 1)
  // to the body's (4, 5, 0).
  EXPECT_EQ(fix->leftHandPosition->transform().position(), glm::vec3(5.0F, 5.0F, 1.0F));
}

TEST_F(FixFootAndHandPositionTest, APairWithAMissingObjectIsSkipped) {
  const glm::vec3 rightHandBefore = fix->rightHandPosition->transform().position();
  // One pair loses its target and another its limb, so both halves of the check for missing
  // objects are covered.
  engine().destroyImmediate(*fix->rightHandPositionTarget);
  engine().destroyImmediate(*fix->leftFootPosition);
  // The body moves on by 1 in this frame, so an unchanged right hand was really skipped, and the
  // intact pairs must still follow.
  frames(1);
  EXPECT_EQ(fix->rightHandPosition->transform().position(), rightHandBefore);
  EXPECT_EQ(fix->leftHandPosition->transform().position(),
            fix->leftHandPositionTarget->transform().position());
  EXPECT_EQ(fix->rightFootPosition->transform().position(),
            fix->rightFootPositionTarget->transform().position());
}

}  // namespace
}  // namespace ringway::testing
