/*
 * Covers how a rigid body and its object's transform drive each other: the simulation moves the
 * transform of a dynamic body, and writing the transform moves the body. The tests also cover
 * switching between kinematic and dynamic, forces, mass, time scale, and what happens when a body
 * is deactivated or removed. Most of them create a ball, change one setting, run a number of 0.02
 * s steps and compare positions or velocities. Gravity is turned off where a result has to be an
 * exact number.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.hpp"

namespace ringway::testing {
namespace {

class RigidBodyTest : public PhysicsFixture {};

TEST_F(RigidBodyTest, AKinematicBodyFollowsItsTransformAndFallsAgainWhenSwitchedBack) {
  rw::GameObject& o = ball("Ball", {0.0F, 10.0F, 0.0F});
  auto& body = *o.getComponent<rw::physics::RigidBody>();
  steps(10);
  const float fallen = o.transform().localPosition.y;
  EXPECT_LT(fallen, 10.0F);

  body.setKinematic(true);
  steps(20);
  // The transform must stay at the height where the fall was stopped, and the speed gained while
  // falling must be gone as well.
  EXPECT_FLOAT_EQ(o.transform().localPosition.y, fallen) << "gravity no longer moves it";
  EXPECT_EQ(body.velocity(), glm::vec3(0.0F));

  o.transform().localPosition = {3.0F, 20.0F, 0.0F};
  steps(1);
  EXPECT_EQ(o.transform().localPosition, glm::vec3(3.0F, 20.0F, 0.0F));
  // Asks the simulation itself, since the transform would read 20 even if the body had stayed
  // behind. The top of the ball is its centre at 20 plus the radius of 0.5.
  const auto hit = world.lineCast({3.0F, 30.0F, 0.0F}, {3.0F, 0.0F, 0.0F});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->point.y, 20.5F, 1e-3F) << "the simulation moved it with its transform";

  // Falling resumes from the place given while kinematic, not from where the body was when it was
  // switched.
  body.setKinematic(false);
  steps(10);
  EXPECT_LT(o.transform().localPosition.y, 20.0F);
  EXPECT_NEAR(o.transform().localPosition.x, 3.0F, 1e-4F);
  EXPECT_LT(body.velocity().y, 0.0F);
}

TEST_F(RigidBodyTest, AKinematicBodyPushesADynamicOneOutOfItsWay) {
  ground();
  rw::GameObject& pusher = staticBox("Pusher", {-2.0F, 0.5F, 0.0F}, {1.0F, 1.0F, 1.0F});
  pusher.addComponent<rw::physics::RigidBody>().setKinematic(true);
  rw::GameObject& crate = ball("Crate", {0.0F, 0.5F, 0.0F});
  steps(5);
  // Moves the pusher 40 times 0.05, from x -2 to 0. Its right face starts at -1.5 and the ball's
  // left side at -0.5, so contact comes after about 20 of the steps and the rest do the pushing.
  // Each move gets its own step, so the pusher advances gradually instead of jumping into the
  // ball.
  for (int i = 0; i < 40; ++i) {
    pusher.transform().localPosition.x += 0.05F;
    steps(1);
  }
  EXPECT_GT(crate.transform().localPosition.x, 0.3F);
}

TEST_F(RigidBodyTest, MovingADynamicBodysTransformPutsItThereAndKeepsItsVelocity) {
  rw::GameObject& o = ball("Ball", {0.0F, 10.0F, 0.0F});
  auto& body = *o.getComponent<rw::physics::RigidBody>();
  body.setUseGravity(false);
  body.setVelocity({1.0F, 0.0F, 0.0F});
  steps(5);
  // Also resets x to 0, where five steps at speed 1 had brought it to 0.1. The next step adds 1 *
  // 0.02, so an x of 0.02 shows both that the new place was taken and that the velocity survived.
  o.transform().localPosition = {0.0F, 50.0F, 7.0F};
  steps(1);
  EXPECT_NEAR(o.transform().localPosition.y, 50.0F, 1e-4F);
  EXPECT_NEAR(o.transform().localPosition.z, 7.0F, 1e-4F);
  EXPECT_NEAR(o.transform().localPosition.x, 0.02F, 1e-4F);
  EXPECT_NEAR(body.velocity().x, 1.0F, 1e-4F);
}

TEST_F(RigidBodyTest, FrozenRotationKeepsABodyUprightWhenPushedOffCentre) {
  rw::GameObject& o = staticBox("Box", {0.0F, 10.0F, 0.0F}, {1.0F, 1.0F, 1.0F});
  auto& body = o.addComponent<rw::physics::RigidBody>();
  body.setUseGravity(false);
  body.setFreezeRotation(true);
  steps(1);
  // The impulse along z acts half a unit off centre in x and y, which would spin a free box about
  // both axes. The rotation has to stay exactly the identity, while the growing z proves that the
  // impulse did arrive.
  body.bulletBody()->applyImpulse(btVector3(0, 0, 5), btVector3(0.5F, 0.5F, 0));
  steps(10);
  EXPECT_EQ(o.transform().localRotation, glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
  EXPECT_GT(o.transform().localPosition.z, 0.0F);
}

TEST_F(RigidBodyTest, ForcesAndVelocityChangesMoveTheBody) {
  rw::GameObject& o = ball("Ball", {0.0F, 10.0F, 0.0F});
  auto& body = *o.getComponent<rw::physics::RigidBody>();
  body.setUseGravity(false);
  body.setMass(2.0F);
  body.addForce({0.0F, 0.0F, 100.0F});  // 50 m/s² for one step of 0.02 s
  steps(1);
  EXPECT_NEAR(body.velocity().z, 1.0F, 1e-4F);
  // A velocity change ignores the mass of 2 and shows without a step, giving 3 and not 1.5. The
  // impulse after it is divided by the mass, so 2 / 2 adds 1 and makes 4.
  body.addForce({3.0F, 0.0F, 0.0F}, rw::physics::ForceMode::VelocityChange);
  EXPECT_NEAR(body.velocity().x, 3.0F, 1e-4F);
  body.addForce({2.0F, 0.0F, 0.0F}, rw::physics::ForceMode::Impulse);
  EXPECT_NEAR(body.velocity().x, 4.0F, 1e-4F);
}

// The ball helper gives a mass of 1, which must survive both calls. Zero is refused like a
// negative value, and each refusal logs one error.
TEST_F(RigidBodyTest, AMassThatIsNotAboveZeroIsRefused) {
  auto* body = ball("Ball", {0.0F, 0.0F, 0.0F}).getComponent<rw::physics::RigidBody>();
  body->setMass(0.0F);
  body->setMass(-3.0F);
  EXPECT_FLOAT_EQ(body->mass(), 1.0F);
  EXPECT_EQ(log().count(rw::LogLevel::Error, "needs a mass above 0"), 2U);
}

TEST_F(RigidBodyTest, NoStepRunsAtTimeScaleZero) {
  rw::GameObject& o = ball("Ball", {0.0F, 10.0F, 0.0F});
  steps(1);
  const std::uint64_t stepsBefore = world.stepCount();
  const glm::vec3 before = o.transform().localPosition;
  engine().setTimeScale(0.0F);
  steps(30);
  EXPECT_EQ(world.stepCount(), stepsBefore);
  EXPECT_EQ(o.transform().localPosition, before);
  // Exactly one step follows, so the 30 frames spent at scale zero have not piled up time to be
  // caught up on.
  engine().setTimeScale(1.0F);
  steps(1);
  EXPECT_EQ(world.stepCount(), stepsBefore + 1);
  EXPECT_LT(o.transform().localPosition.y, before.y);
}

TEST_F(RigidBodyTest, ABodyLeavesTheWorldWhenItsObjectIsDeactivatedAndReturnsAtRestWhereItsObjectIs) {
  rw::GameObject& o = ball("Ball", {0.0F, 10.0F, 0.0F});
  auto& body = *o.getComponent<rw::physics::RigidBody>();
  steps(10);
  EXPECT_TRUE(body.inWorld());
  // Taken while the ball is simulated, as the base for the check that deactivating removes exactly
  // one entry.
  const std::size_t count = world.simulatedCount();

  o.setActive(false);
  EXPECT_FALSE(world.inWorld(body));
  EXPECT_EQ(world.simulatedCount(), count - 1);
  const float parked = o.transform().localPosition.y;
  steps(10);
  EXPECT_FLOAT_EQ(o.transform().localPosition.y, parked);

  // Moved while out of the world, so the body has to read its place from the transform when it
  // returns. It comes back without the speed from its first ten steps.
  o.transform().localPosition.y = 30.0F;
  o.setActive(true);
  EXPECT_TRUE(body.inWorld());
  EXPECT_EQ(body.velocity(), glm::vec3(0.0F));
  steps(1);
  EXPECT_LT(o.transform().localPosition.y, 30.0F);
  EXPECT_GT(o.transform().localPosition.y, 29.9F);
}

TEST_F(RigidBodyTest, ABodyWithoutCollidersFallsThroughEverything) {
  ground();
  rw::GameObject& o = scene().create("Ghostly");
  o.transform().localPosition = {0.0F, 1.0F, 0.0F};
  o.addComponent<rw::physics::RigidBody>();
  // The ground spans y -1 to 0, so ending below -1 means the body has passed right through it, not
  // merely sunk in.
  steps(50);
  EXPECT_LT(o.transform().localPosition.y, -1.0F);
}

TEST_F(RigidBodyTest, RemovingTheBodyLeavesItsCollidersStaticWhereTheyAre) {
  rw::GameObject& o = ball("Ball", {0.0F, 10.0F, 0.0F});
  steps(5);
  // Destroys the component alone. The sphere collider stays on the object, and the ray must find
  // it at the height where the fall ended, now with no body attached.
  engine().destroyImmediate(*o.getComponent<rw::physics::RigidBody>());
  const float y = o.transform().localPosition.y;
  steps(5);
  EXPECT_FLOAT_EQ(o.transform().localPosition.y, y);
  const auto hit = world.lineCast({0.0F, 20.0F, 0.0F}, {0.0F, 0.0F, 0.0F});
  ASSERT_TRUE(hit.has_value());
  EXPECT_FALSE(hit->rigidbody);
  EXPECT_NEAR(hit->point.y, y + 0.5F, 1e-3F);
}

}  // namespace
}  // namespace ringway::testing
