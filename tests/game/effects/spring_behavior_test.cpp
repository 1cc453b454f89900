#include "game/effects/spring_behavior.hpp"

#include <gtest/gtest.h>

#include "game/effects/rotation_toand_fro.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tween/tween_layer.hpp"

namespace ringway::testing {
namespace {

// Half a unit at one unit a second: the fall takes 32 frames of 1/64 s.
constexpr float Frame = 1.0F / 64.0F;
constexpr int Fall = 32;
const glm::vec3 Place(2.0F, 1.0F, 0.0F);
const glm::vec3 Raised(2.0F, 1.5F, 0.0F);

class SpringBehaviorTest : public EngineFixture {
 protected:
  SpringBehaviorTest() {
    loadScene("S", [&](rw::Scene& s) {
      rw::GameObject& o = s.create("Panel");
      o.transform().localPosition = Place;
      spring = o.addComponent<SpringBehavior>().handleAs<SpringBehavior>();
      object = o.handle();
    });
  }
  glm::vec3 position() const { return object->transform().position(); }
  rw::Handle<SpringBehavior> spring;
  rw::ObjectHandle object;
};

TEST_F(SpringBehaviorTest, DropsInFromAboveItsPlaceAndLandsExactlyOnIt) {
  EXPECT_EQ(spring->InitialPosition, Place);
  EXPECT_EQ(position(), Raised);  // placed on enable; the fall starts next frame
  EXPECT_EQ(log().count("Initial Posotion is Awake(0.00, 0.00, 0.00)"), 1U);
  EXPECT_EQ(log().count("Initial Posotion is (2.00, 1.00, 0.00)"), 1U);

  frames(Fall / 2, Frame);  // ease-in quadratic: a quarter of the way at half time
  EXPECT_NEAR(position().y, 1.5F - 0.125F, 1e-5F);
  frames(Fall / 2, Frame);
  EXPECT_EQ(position(), Place);
  EXPECT_FALSE(rw::tween::isTweening(*object));
}

TEST_F(SpringBehaviorTest, DisablingMidFallRemovesItAndEachEnableDropsFromTheSameRaisedPoint) {
  frames(Fall / 2, Frame);
  object->setActive(false);
  EXPECT_FALSE(rw::tween::isTweening(*object));
  const glm::vec3 stopped = position();
  object->setActive(true);
  EXPECT_EQ(position(), Raised);
  EXPECT_NE(stopped, Raised);
  object->setActive(false);
  object->setActive(true);  // enabled twice in a row: the same drop again
  EXPECT_EQ(position(), Raised);
  EXPECT_EQ(spring->InitialPosition, Place);
  frames(Fall, Frame);
  EXPECT_EQ(position(), Place);
}

TEST_F(SpringBehaviorTest, DisablingLeavesOtherTweensOfTheObjectRunning) {
  auto& rock = object->addComponent<RotationToandFro>();
  rock.Rotation = glm::vec3(0.0F, 0.0F, 10.0F);
  rock.AnimationTime = 1.0F;
  frames(1, Frame);
  spring->setEnabled(false);
  EXPECT_TRUE(rw::tween::isTweening(*object, rw::tween::TweenKind::RotateLocal));
  EXPECT_FALSE(rw::tween::isTweening(*object, rw::tween::TweenKind::Move));
}

TEST_F(SpringBehaviorTest, SpeedAndCurveComeFromItsFields) {
  object->setActive(false);
  spring->Speed = 2.0F;
  spring->Type = rw::tween::Ease::Linear;
  object->setActive(true);
  frames(Fall / 4, Frame);  // linearly: halfway in an eighth of a second
  EXPECT_NEAR(position().y, 1.25F, 1e-5F);
  frames(Fall / 4, Frame);  // a quarter second at two units a second: all of it
  EXPECT_EQ(position(), Place);
}

}  // namespace
}  // namespace ringway::testing
