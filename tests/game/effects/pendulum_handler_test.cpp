#include "game/effects/pendulum_handler.hpp"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

constexpr float Frame = 1.0F / 64.0F;

class PendulumHandlerTest : public EngineFixture {
 protected:
  void build(float speed) {
    loadScene("S", [&](rw::Scene& s) {
      rw::GameObject& o = s.create("Sign");
      o.transform().setLocalEulerAngles(glm::vec3(0.0F, 20.0F, 0.0F));
      auto& p = o.addComponent<PendulumHandler>();
      p.speed = speed;
      pendulum = p.handleAs<PendulumHandler>();
    });
  }
  float yaw() const { return pendulum->transform().localEulerAngles().y; }
  rw::Handle<PendulumHandler> pendulum;
};

TEST_F(PendulumHandlerTest, ALegLastsOneOverSpeedFramesAndSwingsByTheFrameDuration) {
  build(0.5F);
  EXPECT_NEAR(pendulum->upperTarget().y, 35.0F, 1e-4F);
  frames(1, Frame);  // second frame of the first leg (towards the start angles: no swing)
  EXPECT_TRUE(pendulum->movingToUpperLimit);
  EXPECT_NEAR(yaw(), 20.0F, 1e-3F);

  // Upward leg: 15 degrees away, closed by 0.5/64 and then by 1/64 of what is left.
  frames(1, Frame);
  const float first = 20.0F + 15.0F * 0.5F / 64.0F;
  EXPECT_NEAR(yaw(), first, 1e-3F);
  frames(1, Frame);
  EXPECT_NEAR(yaw(), first + (35.0F - first) / 64.0F, 1e-3F);
  EXPECT_FALSE(pendulum->movingToUpperLimit);
}

TEST_F(PendulumHandlerTest, SlowerSpeedMakesLongerLegsInFrames) {
  build(0.25F);
  frames(3, Frame);  // the load frame and three more end the four-frame first leg
  EXPECT_TRUE(pendulum->movingToUpperLimit);
  frames(3, Frame);
  EXPECT_TRUE(pendulum->movingToUpperLimit);
  frames(1, Frame);
  EXPECT_FALSE(pendulum->movingToUpperLimit);
}

}  // namespace
}  // namespace ringway::testing
