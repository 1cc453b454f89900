#include "game/garage/police_light_blink.hpp"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

class PoliceLightBlinkTest : public testing::EngineFixture {};

// The lamps take turns: exactly one glows at a time, the other keeps its colour but gives off no
// light, and they swap after each interval of game time.
TEST_F(PoliceLightBlinkTest, TheLampsGlowOneAtATimeInTurn) {
  rw::render::MaterialRef left = rw::render::makeMaterial("Left");
  rw::render::MaterialRef right = rw::render::makeMaterial("Right");
  left->setEmission({1, 0, 0}, 0.0F);
  right->setEmission({0, 0, 1}, 0.0F);
  rw::Handle<PoliceLightBlink> blink;
  loadScene("Lights", [&](rw::Scene& s) {
    auto& b = s.create("PoliceLights").addComponent<PoliceLightBlink>();
    b.Lamps = {left, right};
    b.Interval = 0.5F;
    blink = b.handleAs<PoliceLightBlink>();
  });
  frames(1);
  const auto glowing = [&] {
    return std::pair{left->emissionStrength() > 0.0F, right->emissionStrength() > 0.0F};
  };
  const auto first = glowing();
  EXPECT_NE(first.first, first.second) << "exactly one lamp glows";
  frames(30);  // half a second
  const auto second = glowing();
  EXPECT_NE(second.first, second.second);
  EXPECT_NE(first, second) << "the lamps swapped";
  EXPECT_EQ(right->emissionColor(), glm::vec3(0, 0, 1)) << "a lamp keeps its own colour";
  EXPECT_EQ(blink->litLamp(1.2), 0U);
  EXPECT_EQ(blink->litLamp(1.6), 1U);
}

}  // namespace
}  // namespace ringway
