/*
 * Turns a tilted object for one frame with different axis flags and compares the result with a
 * quaternion built step by step in the expected order. The rotation left after loading is the
 * starting point, and the three ifs then repeat the turns the component should have made.
 */
#include "game/effects/rotate_loop.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

constexpr float Frame = 1.0F / 64.0F;
constexpr float Speed = 30.0F * 64.0F;  // 30 degrees per frame: large enough that the order shows

struct LoopCase {
  const char* name;
  bool x;
  bool y;
  bool z;
};

class RotateLoopTest : public EngineFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(RotateLoopTest, TurnsAboutOwnXThenWorldUpThenWorldForward) {
  const LoopCase& c = GetParam();
  rw::ObjectHandle object;
  loadScene("S", [&](rw::Scene& s) {
    // Tilted, so its own axes differ from the world's.
    rw::GameObject& o = s.create("Sign");
    o.transform().setLocalEulerAngles(glm::vec3(30.0F, 45.0F, 0.0F));
    auto& loop = o.addComponent<RotateLoop>();
    loop.Speed = Speed;
    loop.RotateX = c.x;
    loop.RotateY = c.y;
    loop.RotateZ = c.z;
    object = o.handle();
  });
  glm::quat expected = object->transform().rotation();
  frames(1, Frame);
  const float radians = glm::radians(30.0F);
  if (c.x) {
    // Multiplying on the right turns about the object's own axis, on the left about the world's.
    // With several flags set, the order of these steps changes the result.
    expected = expected * glm::angleAxis(radians, glm::vec3(1.0F, 0.0F, 0.0F));
  }
  if (c.y) {
    expected = glm::angleAxis(radians, glm::vec3(0.0F, 1.0F, 0.0F)) * expected;
  }
  if (c.z) {
    expected = glm::angleAxis(radians, glm::vec3(0.0F, 0.0F, 1.0F)) * expected;
  }
  // q and -q are the same rotation, so a dot product of -1 is as good a match as 1.
  EXPECT_NEAR(std::fabs(glm::dot(object->transform().rotation(), expected)), 1.0F, 1e-6F);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, RotateLoopTest,
    ::testing::Values(LoopCase{"None", false, false, false}, LoopCase{"OwnX", true, false, false},
                      LoopCase{"WorldUp", false, true, false}, LoopCase{"WorldForward", false, false, true},
                      LoopCase{"AllInOrder", true, true, true}),
    [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ringway::testing
