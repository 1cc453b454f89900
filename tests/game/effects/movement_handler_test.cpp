#include "game/effects/movement_handler.hpp"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

// At 64 frames a second and the default speed 0.5, a leg ends after exactly 128 frames.
constexpr float Frame = 1.0F / 64.0F;
constexpr int Leg = 128;

class MovementHandlerTest : public EngineFixture {
 protected:
  void build(const glm::vec3& axes) {
    loadScene("S", [&](rw::Scene& s) {
      rw::GameObject& o = s.create("Buoy");
      o.transform().localPosition = Start;
      auto& m = o.addComponent<MovementHandler>();
      m.x = axes.x;
      m.y = axes.y;
      m.z = axes.z;
      mover = m.handleAs<MovementHandler>();
    });
  }
  glm::vec3 position() const { return mover->transform().localPosition; }

  static constexpr glm::vec3 Start{1.0F, 2.0F, 3.0F};
  rw::Handle<MovementHandler> mover;
};

TEST_F(MovementHandlerTest, FirstLegRestsAtTheStartThenBobsBetweenTheLimitsExactly) {
  build(glm::vec3(0.0F, 1.0F, 0.0F));
  EXPECT_EQ(mover->upperTarget(), Start + glm::vec3(0.0F, 15.0F, 0.0F));
  EXPECT_EQ(mover->lowerTarget(), Start);

  frames(Leg - 1, Frame);  // the load frame was the first of the leg
  EXPECT_EQ(position(), Start);
  EXPECT_TRUE(mover->movingToUpperLimit);
  EXPECT_EQ(mover->fracJourney, 0.0F);

  frames(1, Frame);  // one step of the upward leg: 0.5 × 1/64 of the way
  EXPECT_NEAR(position().y, Start.y + 15.0F / 128.0F, 1e-5F);
  frames(Leg - 1, Frame);
  EXPECT_EQ(position(), mover->upperTarget());
  EXPECT_FALSE(mover->movingToUpperLimit);

  frames(Leg, Frame);
  EXPECT_EQ(position(), Start);
  EXPECT_TRUE(mover->movingToUpperLimit);
}

TEST_F(MovementHandlerTest, WithoutAxisWeightsItNeverMoves) {
  build(glm::vec3(0.0F));
  for (int i = 0; i < 4 * Leg; i += 16) {
    frames(16, Frame);
    ASSERT_EQ(position(), Start);
  }
}

}  // namespace
}  // namespace ringway::testing
