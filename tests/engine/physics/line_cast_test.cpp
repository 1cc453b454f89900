/*
 * Checks what a line cast through the physics world reports: which collider it finds, with which
 * point, normal, distance and body, and when it finds nothing. Two parameterized suites run one
 * body over a table, the first varying layer mask and trigger handling, the second the way a
 * placed static wall is moved. The remaining tests build their own small scene on the physics
 * fixture. Queries made straight after building need no step, while a changed transform is given a
 * step before the cast. Expected coordinates are the faces of the shapes, so a unit box centred at
 * z 2 is met at 1.5 from the low side.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/constants.hpp>
#include <string>

#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace ringway::testing {
namespace {

// One row of the mask table. The expected text is the name of the object hit, so the object names
// given in buildRow and the rows of the table must stay in step.
struct MaskCase {
  const char* name;
  rw::physics::LayerMask mask;
  rw::physics::TriggerQuery triggers;
  const char* expected;  // nullptr: nothing is hit
};

class LineCastTest : public PhysicsFixture, public ::testing::WithParamInterface<MaskCase> {
 protected:
  /// Along +z from the origin: a trigger at 1, then boxes on layers 0, 8 and 9 at 2, 4 and 6, and
  /// a body at 8 whose child collider is on layer 12.
  void buildRow() {
    // The trigger is only 0.2 deep, so it spans z 0.9 to 1.1 and stays clear of the first box,
    // which starts at 1.5. It has a layer of its own, so that a mask can select it alone.
    trigger("Trigger", {0.0F, 0.0F, 1.0F}, {1.0F, 1.0F, 0.2F}).setLayer(5);
    staticBox("Layer0", {0.0F, 0.0F, 2.0F}, {1.0F, 1.0F, 1.0F});
    staticBox("Layer8", {0.0F, 0.0F, 4.0F}, {1.0F, 1.0F, 1.0F}).setLayer(8);
    staticBox("Layer9", {0.0F, 0.0F, 6.0F}, {1.0F, 1.0F, 1.0F}).setLayer(9);
    // The body's object is on layer 3 and the collider's object on layer 12. With two different
    // layers the table can tell which of them the mask is compared with.
    rw::GameObject& car = scene().create("Car");
    car.transform().localPosition = {0.0F, 0.0F, 8.0F};
    car.setLayer(3);
    auto& body = car.addComponent<rw::physics::RigidBody>();
    body.setUseGravity(false);
    rw::GameObject& shell = scene().create("Shell", &car);
    shell.setLayer(12);
    shell.addComponent<rw::physics::BoxCollider>(glm::vec3(1.0F));
  }
};

TEST_P(LineCastTest, HitsTheNearestColliderWhoseLayerIsInTheMask) {
  buildRow();
  const MaskCase& c = GetParam();
  // The segment runs from z -5 to 20 and so crosses the whole row, which ends at 8.5. What comes
  // back depends on the mask and the trigger choice, not on reach.
  const auto hit = world.lineCast({0.0F, 0.0F, -5.0F}, {0.0F, 0.0F, 20.0F}, c.mask, c.triggers);
  // A miss has to return here, since there is neither a hit to read nor a name to compare with
  // below.
  if (c.expected == nullptr) {
    EXPECT_FALSE(hit.has_value());
    return;
  }
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->gameObject->name(), c.expected);
}

using rw::physics::layerBit;
using rw::physics::TriggerQuery;
// With layers 8 and 9 both in the mask, the box on 8 wins because its face at 3.5 comes before the
// one at 5.5. Layer 3 finds nothing although the body's object is on it, while layer 12 finds the
// child. The last two rows ask for triggers as well, to show that this choice does not widen a
// mask that matches no layer. The row names become part of the test names, so they must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Masks, LineCastTest,
    ::testing::Values(MaskCase{"Everything", rw::physics::AllLayers, TriggerQuery::Ignore, "Layer0"},
                      MaskCase{"TriggersWhenAsked", rw::physics::AllLayers, TriggerQuery::Hit, "Trigger"},
                      MaskCase{"TriggerLayerOnlyIgnoringTriggers", layerBit(5), TriggerQuery::Ignore,
                               nullptr},
                      MaskCase{"EightAndNine", layerBit(8) | layerBit(9), TriggerQuery::Ignore, "Layer8"},
                      MaskCase{"NineOnly", layerBit(9), TriggerQuery::Ignore, "Layer9"},
                      MaskCase{"ChildColliderLayerCounts", layerBit(12), TriggerQuery::Ignore, "Shell"},
                      MaskCase{"BodyObjectLayerDoesNot", layerBit(3), TriggerQuery::Ignore, nullptr},
                      MaskCase{"EmptyMask", 0U, TriggerQuery::Hit, nullptr},
                      MaskCase{"LayerOutsideTheMaskRange", layerBit(40), TriggerQuery::Hit, nullptr}),
    [](const ::testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

class LineCastDetailTest : public PhysicsFixture {};

TEST_F(LineCastDetailTest, ReportsPointNormalDistanceAndTheBodyOfTheHitCollider) {
  staticBox("Wall", {0.0F, 0.0F, 2.0F}, {1.0F, 1.0F, 1.0F});
  auto hit = world.lineCast({0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 10.0F});
  ASSERT_TRUE(hit.has_value());
  // The wall is 1 deep around z 2, so its near face is at 1.5. The normal points back towards the
  // start of the ray, and the distance is a length, not the fraction 0.15 of the 10 unit segment.
  EXPECT_NEAR(hit->point.z, 1.5F, 1e-3F);
  EXPECT_NEAR(hit->normal.z, -1.0F, 1e-3F);
  EXPECT_NEAR(hit->distance, 1.5F, 1e-3F);
  EXPECT_FALSE(hit->rigidbody);

  // The ball lies in front of the wall for a ray coming from z -10, so it must now be the nearest
  // hit, at -3 - 0.5 = -3.5. Having a body, it also fills the field that was empty for the static
  // wall.
  rw::GameObject& o = ball("Ball", {0.0F, 0.0F, -3.0F});
  o.getComponent<rw::physics::RigidBody>()->setUseGravity(false);
  hit = world.lineCast({0.0F, 0.0F, -10.0F}, {0.0F, 0.0F, 10.0F});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->rigidbody.get(), o.getComponent<rw::physics::RigidBody>());
  EXPECT_NEAR(hit->point.z, -3.5F, 1e-3F);
}

// The box is 1 high around y -0.5, so its top is at y 0 for any width. The sizes go up to 4000
// because float error grows with the extent of a shape, and a short ray of 0.7 must still land
// within 1e-4 of the surface.
TEST_F(LineCastDetailTest, HitsTheTopOfALargeGroundBoxExactly) {
  for (float size : {10.0F, 500.0F, 4000.0F}) {
    SCOPED_TRACE(size);
    rw::GameObject& floor = staticBox("Ground", {0.0F, -0.5F, 0.0F}, {size, 1.0F, size});
    for (float x : {0.0F, 0.8F, 4.0F}) {
      const auto hit = world.lineCast({x, 0.4F, 1.3F}, {x, -0.3F, 1.3F});
      ASSERT_TRUE(hit.has_value()) << "at x " << x;
      EXPECT_NEAR(hit->point.y, 0.0F, 1e-4F) << "at x " << x;
    }
    // The floor has to go before the next size is built. Its top is at the same height, so a
    // leftover floor could answer for the new one.
    engine().destroyImmediate(floor);
  }
}

// The first segment sits at the centre of the wall, so its being inside a collider does not count
// as a hit. The second has a NaN start but would otherwise run straight through the wall.
TEST_F(LineCastDetailTest, ASegmentOfNoLengthOrNotFiniteHitsNothing) {
  staticBox("Wall", {0.0F, 0.0F, 0.0F}, {1.0F, 1.0F, 1.0F});
  EXPECT_FALSE(world.lineCast({0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 0.0F}).has_value());
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(world.lineCast({nan, 0.0F, -5.0F}, {0.0F, 0.0F, 5.0F}).has_value());
}

TEST_F(LineCastDetailTest, StaticCollidersFollowTheirTransformAndScale) {
  rw::GameObject& wall = staticBox("Wall", {0.0F, 0.0F, 2.0F}, {1.0F, 1.0F, 1.0F});
  // The wall is simulated once at its first place, so the later change has to update a collider
  // that is already placed.
  steps(1);
  wall.transform().localPosition.z = 5.0F;
  wall.transform().localScale = glm::vec3(2.0F);
  steps(2);
  // Both changes must arrive to give 4: the centre is at 5 and the doubled box reaches 1 to each
  // side. The move alone would give 4.5 and the scale alone 1.
  const auto hit = world.lineCast({0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 10.0F});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->point.z, 4.0F, 1e-3F);
}

// Declared ahead because the two types need each other: the move function takes the fixture by
// reference, and the fixture's base class is built on MoveCase.
class StaticMoveTest;

struct MoveCase {
  const char* name;
  /// Moves the wall (a unit box at z 2 under Holder under Root, all else at the origin) after it
  /// was placed and a few steps ran; may step in between.
  std::function<void(StaticMoveTest& fixture, rw::GameObject& root, rw::GameObject& holder,
                     rw::GameObject& wall)>
      move;
  // Where a ray travelling towards +z first meets the wall after the move, which is the wall's
  // centre minus its half depth in world space.
  float nearFaceZ;
};

// Makes the protected steps function public, because the move functions in the table are plain
// lambdas outside the class and call it through a reference.
class StaticMoveTest : public PhysicsFixture, public ::testing::WithParamInterface<MoveCase> {
 public:
  using PhysicsFixture::steps;
};

// Placed static colliders are only looked at again when a transform above them changed: every kind
// of change must still reach the simulation.
TEST_P(StaticMoveTest, AMovedStaticColliderIsWhereTheRayFindsIt) {
  rw::GameObject& root = scene().create("Root");
  rw::GameObject& holder = scene().create("Holder", &root);
  rw::GameObject& wall = scene().create("Wall", &holder);
  wall.transform().localPosition = {0.0F, 0.0F, 2.0F};
  wall.addComponent<rw::physics::BoxCollider>(glm::vec3(1.0F));
  // Lets the wall settle as a placed static collider first. A move made before any step would only
  // test the initial placement.
  steps(3);
  GetParam().move(*this, root, holder, wall);
  // One step is the time the simulation gets to notice the move, whatever kind it was.
  steps(1);
  // Starts at z -20 because some moves take the wall to negative z, where a ray from the origin
  // would miss it.
  const auto hit = world.lineCast({0.0F, 0.0F, -20.0F}, {0.0F, 0.0F, 20.0F});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->gameObject.get(), &wall);
  EXPECT_NEAR(hit->point.z, GetParam().nearFaceZ, 1e-3F);
}

// The expected faces follow from the chain of transforms. With the holder at 5, the wall is at 5 +
// 2 and its face at 6.5. With the holder scaled by 2, the centre goes to 4 and the half depth to
// 1, giving 3.
INSTANTIATE_TEST_SUITE_P(
    Moves, StaticMoveTest,
    ::testing::Values(
        MoveCase{"Unmoved", [](auto&, auto&, auto&, auto&) {}, 1.5F},
        MoveCase{"OwnField", [](auto&, auto&, auto&, auto& wall) { wall.transform().localPosition.z = 6.0F; },
                 5.5F},
        MoveCase{"WorldSetter",
                 [](auto&, auto&, auto&, auto& wall) {
                   wall.transform().setPosition({0.0F, 0.0F, -4.0F});
                 },
                 -4.5F},
        MoveCase{"ParentMoved",
                 [](auto&, auto&, auto& holder, auto&) { holder.transform().localPosition.z = 5.0F; }, 6.5F},
        MoveCase{"GrandparentTurned",
                 [](auto&, auto& root, auto&, auto&) {
                   // Half a turn about y carries the wall from z 2 to -2. The ray still comes from
                   // below, so it meets the face at -2.5.
                   root.transform().localRotation = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
                 },
                 -2.5F},
        MoveCase{"ParentScaled",
                 [](auto&, auto&, auto& holder, auto&) { holder.transform().localScale = glm::vec3(2.0F); },
                 3.0F},
        MoveCase{"Reparented",
                 [](auto& fixture, auto&, auto&, auto& wall) {
                   // The new parent lives through a step of its own before the wall joins it, so
                   // at the next step the parent is unchanged and only the link is new. The wall
                   // keeps its local z of 2, hence 8 + 2 - 0.5 = 9.5.
                   rw::GameObject& far = wall.scene().create("Far");
                   far.transform().localPosition.z = 8.0F;
                   fixture.steps(1);
                   wall.setParent(far.handle());
                 },
                 9.5F},
        MoveCase{"AwayAndBack",
                 [](auto& fixture, auto&, auto&, auto& wall) {
                   // The wall is placed at 12 for one step and then returns to its first value. An
                   // update that compared with the original position instead of the last placed
                   // one would leave it at 12.
                   wall.transform().localPosition.z = 12.0F;
                   fixture.steps(1);
                   wall.transform().localPosition.z = 2.0F;
                 },
                 1.5F}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// No step runs between a change and the cast after it, so switching the collider or the object
// must reach the world at once, in both directions.
TEST_F(LineCastDetailTest, DisabledCollidersAndInactiveObjectsAreNotHitUntilTheyComeBack) {
  rw::GameObject& wall = staticBox("Wall", {0.0F, 0.0F, 2.0F}, {1.0F, 1.0F, 1.0F});
  auto& collider = *wall.getComponent<rw::physics::BoxCollider>();
  const glm::vec3 from(0.0F, 0.0F, 0.0F);
  const glm::vec3 to(0.0F, 0.0F, 10.0F);
  EXPECT_TRUE(world.lineCast(from, to).has_value());
  collider.setEnabled(false);
  EXPECT_FALSE(world.lineCast(from, to).has_value());
  collider.setEnabled(true);
  EXPECT_TRUE(world.lineCast(from, to).has_value());
  wall.setActive(false);
  EXPECT_FALSE(world.lineCast(from, to).has_value());
  wall.setActive(true);
  EXPECT_TRUE(world.lineCast(from, to).has_value());
  engine().destroyImmediate(wall);
  EXPECT_FALSE(world.lineCast(from, to).has_value());
}

TEST_F(LineCastDetailTest, SphereCapsuleAndMeshShapesHaveTheirSizes) {
  scene().create("Sphere").addComponent<rw::physics::SphereCollider>(1.5F);
  rw::GameObject& capsule = scene().create("Capsule");
  capsule.transform().localPosition = {10.0F, 0.0F, 0.0F};
  // The top is found at y 2, so the 4.0 is the full height including the round ends. As the length
  // of the straight part alone it would put the top at 2.5.
  capsule.addComponent<rw::physics::CapsuleCollider>(0.5F, 4.0F, rw::physics::CapsuleCollider::Axis::Y);
  rw::GameObject& mesh = scene().create("Mesh");
  mesh.transform().localPosition = {20.0F, 0.0F, 0.0F};
  // A 2 x 2 square in the xz plane, at y = 1 above its object.
  mesh.addComponent<rw::physics::MeshCollider>(
      std::vector<glm::vec3>{{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}},
      std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});

  // Casts straight down at z 0. The shapes stand 10 apart, so one x value picks out one shape.
  auto downAt = [this](float x) { return world.lineCast({x, 10.0F, 0.0F}, {x, -10.0F, 0.0F}); };
  ASSERT_TRUE(downAt(0.0F).has_value());
  EXPECT_NEAR(downAt(0.0F)->point.y, 1.5F, 1e-3F);
  ASSERT_TRUE(downAt(10.0F).has_value());
  EXPECT_NEAR(downAt(10.0F)->point.y, 2.0F, 1e-3F);
  // This ray goes through the middle of the square, right on the diagonal shared by its two
  // triangles, and must not slip between them.
  ASSERT_TRUE(downAt(20.0F).has_value());
  EXPECT_NEAR(downAt(20.0F)->point.y, 1.0F, 1e-3F);
  // The square reaches from x 19 to 21, so a ray at 21.5 passes beside it.
  EXPECT_FALSE(downAt(21.5F).has_value());
}

TEST_F(LineCastDetailTest, AMeshThatMakesNoTrianglesIsReportedAndKeptOut) {
  // The fault is a piece of the error text expected in the log, and it also labels a failure
  // through the scoped trace.
  struct BadMesh {
    const char* fault;
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // The second row uses index 3 where the three vertices allow 0 to 2. The last row has no data at
  // all and is reported with the same words as a count that does not divide by 3.
  const std::vector<BadMesh> cases{
      {"multiple of 3", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1}},
      {"past its 3 vertices", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 3}},
      {"not a finite number", {{0, 0, 0}, {inf, 0, 0}, {0, 0, 1}}, {0, 1, 2}},
      {"multiple of 3", {}, {}},
  };
  for (const BadMesh& c : cases) {
    SCOPED_TRACE(c.fault);
    rw::GameObject& o = scene().create("Bad");
    auto& mesh = o.addComponent<rw::physics::MeshCollider>(c.vertices, c.indices);
    EXPECT_FALSE(mesh.inWorld());
    EXPECT_GE(log().count(rw::LogLevel::Error, c.fault), 1U);
    // Good data later brings it in.
    mesh.setMesh({{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}}, {0, 1, 2});
    EXPECT_TRUE(mesh.inWorld());
    engine().destroyImmediate(o);
  }
}

}  // namespace
}  // namespace ringway::testing
