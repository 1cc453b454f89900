/*
 * Checks which contact events physics sends to the objects involved, and what each event carries.
 * The tests build a small scene, attach recorders that log the events they hear, and step the
 * simulation. They cover a body whose collider sits on a child object, a ball at rest, and
 * handlers that destroy the other party during the event.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.hpp"

namespace ringway::testing {
namespace {

using ::testing::ElementsAre;

class ContactEventsTest : public PhysicsFixture {};

TEST_F(ContactEventsTest, AContactCarriesTheObjectThatHoldsTheBodyAndTheChildColliderThatTouched) {
  rw::GameObject& floor = ground();
  rw::GameObject& car = scene().create("Car");
  car.transform().localPosition = {0.0F, 2.0F, 0.0F};
  rw::GameObject& bumper = scene().create("Bumper", &car);
  auto& bumperCollider = bumper.addComponent<rw::physics::BoxCollider>(glm::vec3(1.0F));
  auto& body = car.addComponent<rw::physics::RigidBody>(3.0F);
  PhysicsRecorder& floorHeard = recorder(floor);
  PhysicsRecorder& carHeard = recorder(car);

  steps(60);

  // The floor is told of "Car", which holds the body, and not of "Bumper", although the bumper's
  // collider is what touched. The collider field still leads to the child.
  ASSERT_THAT(floorHeard.heard, ElementsAre("contact-enter Car"));
  const rw::physics::Collision& onFloor = floorHeard.collisions.front();
  EXPECT_EQ(onFloor.collider.get(), &bumperCollider);
  EXPECT_EQ(onFloor.rigidbody.get(), &body);
  EXPECT_LT(onFloor.normal.y, -0.9F) << "the normal points from the car toward the floor";
  EXPECT_LT(onFloor.relativeVelocity.y, 0.0F) << "the car was coming down";

  ASSERT_THAT(carHeard.heard, ElementsAre("contact-enter Ground"));
  const rw::physics::Collision& onCar = carHeard.collisions.front();
  EXPECT_FALSE(onCar.rigidbody) << "the floor has no body";
  // Each side gets the normal pointing toward itself, so its sign is the reverse of the floor's.
  EXPECT_GT(onCar.normal.y, 0.9F);
  EXPECT_NEAR(onCar.point.y, 0.0F, 0.1F);
  // The box is 1 high and centred on the car, so it rests with its centre 0.5 above the floor at
  // 0.
  EXPECT_NEAR(car.transform().localPosition.y, 0.5F, 0.05F) << "resting on the floor";

  // Lifted clear of the floor, the contact ends.
  car.transform().localPosition.y = 5.0F;
  // Without gravity and speed the car stays at the new height, so no second contact can follow the
  // exit.
  body.setUseGravity(false);
  body.setVelocity(glm::vec3(0.0F));
  steps(2);
  EXPECT_THAT(floorHeard.heard, ElementsAre("contact-enter Car", "contact-exit Car"));
  EXPECT_THAT(carHeard.heard, ElementsAre("contact-enter Ground", "contact-exit Ground"));
}

TEST_F(ContactEventsTest, AResterStaysInContactWithoutRepeatedEntries) {
  rw::GameObject& floor = ground();
  ball("Ball", {0.0F, 0.5F, 0.0F});
  PhysicsRecorder& heard = recorder(floor);
  steps(200);
  EXPECT_THAT(heard.heard, ElementsAre("contact-enter Ball"));
}

TEST_F(ContactEventsTest, APartyDestroyedAtOnceFromAContactIsToldNothing) {
  rw::GameObject& floor = ground();
  rw::GameObject& falling = ball("Ball", {0.0F, 0.6F, 0.0F});
  // Shared by both recorders and the test, so entries outlive the recorder that is destroyed along
  // with its object.
  auto journal = std::make_shared<std::vector<std::string>>();
  for (rw::GameObject* o : {&floor, &falling}) {
    PhysicsRecorder& heard = recorder(*o);
    heard.journal = journal;
    // Both sides would destroy the other, so whichever is told first removes its counterpart. The
    // event still due to that counterpart must be dropped: one journal entry and one simulated
    // object fewer.
    heard.action = [this](const std::string& /*kind*/, rw::GameObject& other) {
      engine().destroyImmediate(other);
    };
  }
  const std::size_t before = world.simulatedCount();
  steps(30);
  EXPECT_EQ(journal->size(), 1U);
  EXPECT_EQ(world.simulatedCount(), before - 1);
}

}  // namespace
}  // namespace ringway::testing
