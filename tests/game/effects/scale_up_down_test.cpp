#include "game/effects/scale_up_down.hpp"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

constexpr float Frame = 1.0F / 64.0F;

class ScaleUpDownTest : public EngineFixture {
 protected:
  void build(float length) {
    // Loaded in a frame of 1/64 s like the rest, so game time stays a whole number of frames.
    engine().scenes().add("S", [&](rw::Scene& s) {
      rw::GameObject& o = s.create("Coin");
      o.transform().localScale = glm::vec3(2.0F, 3.0F, 4.0F);
      auto& pulse = o.addComponent<ScaleUpDown>();
      pulse.length = length;
      object = o.handle();
    });
    engine().scenes().load("S");
    frames(1, Frame);
  }
  glm::vec3 scale() const { return object->transform().localScale; }
  rw::ObjectHandle object;
};

TEST_F(ScaleUpDownTest, PulsesAllAxesBetweenOneAndOnePointOneEveryTwoSecondsOfGameTime) {
  build(0.1F);
  frames(63, Frame);  // game time 1 s, counting the load frame: the top of the wave
  EXPECT_NEAR(scale().x, 1.1F, 1e-5F);
  EXPECT_EQ(scale().x, scale().y);
  EXPECT_EQ(scale().x, scale().z);
  frames(32, Frame);  // 1.5 s: halfway down
  EXPECT_NEAR(scale().y, 1.05F, 1e-5F);
  frames(32, Frame);  // 2 s: the bottom
  EXPECT_NEAR(scale().z, 1.0F, 1e-5F);

  engine().setTimeScale(0.0F);
  frames(32, Frame);
  EXPECT_NEAR(scale().z, 1.0F, 1e-5F);
}

TEST_F(ScaleUpDownTest, NoLengthHoldsTheTargetScale) {
  build(0.0F);
  frames(20, Frame);
  EXPECT_EQ(scale(), glm::vec3(1.0F));
}

}  // namespace
}  // namespace ringway::testing
