/*
 * Checks a relay that runs its registered callbacks when an object with the right tag enters its
 * trigger or touches it. The trigger and contact paths have separate switches, callback lists and
 * re-arm timers: firing turns the switch off, and a delayed call turns it on again after three
 * seconds of game time. An option on either path removes the component after firing instead. Most
 * tests call the hooks directly for exact control of time, while the last fixture lets real
 * physics steps produce the events.
 */
#include "game/driving/collision_and_trigger_handler.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/physics_fixture.hpp"

namespace ringway::testing {
namespace {

/// A relay on a static "Ring" trigger, a "PlayerCar" and an untagged "Stranger"; hooks are called
/// directly as the physics world would after a step, and 60 frames make a second.
class CollisionAndTriggerHandlerTest : public PhysicsFixture {
 protected:
  // Leaves both path switches at their defaults, so a test has to turn on the path it wants. The
  // boxes stand 10 units apart and do not touch, so the callbacks counted here come from the hooks
  // the tests call.
  CollisionAndTriggerHandlerTest() {
    rw::GameObject& ring = trigger("Ring", {0.0F, 50.0F, 0.0F}, {1.0F, 1.0F, 1.0F});
    relay = &ring.addComponent<CollisionAndTriggerHandler>();
    // Kept beside the raw pointer because some tests destroy the relay: the pointer would then
    // dangle, while the handle reads empty.
    handle = relay->handleAs<CollisionAndTriggerHandler>();
    relay->triggerCallBack.add([this] { ++triggerFired; });
    relay->collisionCallBack.add([this] { ++contactFired; });
    rw::GameObject& car = staticBox("Car", {10.0F, 50.0F, 0.0F}, {1.0F, 1.0F, 1.0F});
    car.setTag("PlayerCar");
    carCollider = car.getComponent<rw::physics::Collider>();
    strangerCollider =
        staticBox("Stranger", {20.0F, 50.0F, 0.0F}, {1.0F, 1.0F, 1.0F}).getComponent<rw::physics::Collider>();
  }

  void carEnters() { relay->onTriggerEnter(*carCollider); }
  void carTouches() { relay->onCollisionEnter(contactWith(*carCollider)); }
  // Fills in the object and the collider from the same owner. With real physics the two can belong
  // to different objects, which the bumper test below covers.
  static rw::physics::Collision contactWith(rw::physics::Collider& collider) {
    rw::physics::Collision c;
    c.gameObject = collider.gameObject().handle();
    c.collider = collider.handleAs<rw::physics::Collider>();
    return c;
  }
  // Rounds to the nearest frame, since a float product just under a whole number would lose a
  // frame if truncated. For example, 2.9 s becomes 174 frames and 0.2 s becomes 12.
  void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0F))); }

  CollisionAndTriggerHandler* relay = nullptr;
  rw::Handle<CollisionAndTriggerHandler> handle;
  rw::physics::Collider* carCollider = nullptr;
  rw::physics::Collider* strangerCollider = nullptr;
  int triggerFired = 0;
  int contactFired = 0;
};

TEST_F(CollisionAndTriggerHandlerTest, TheDefaultsRelayNothingUntilTheEditorSwitchesAPathOn) {
  EXPECT_EQ(relay->comparingTag, "PlayerCar");
  carEnters();
  carTouches();
  // Longer than the three-second re-arm. If an ignored entry had scheduled one, the path would now
  // be on and the next entry would fire.
  seconds(4.0F);
  carEnters();
  carTouches();
  EXPECT_EQ(triggerFired + contactFired, 0);
  EXPECT_EQ(log().count("Called"), 0U);
  EXPECT_EQ(log().count("called"), 0U);
}

TEST_F(CollisionAndTriggerHandlerTest, ATriggerEntryFiresOnceThenWaitsThreeSecondsOfGameTime) {
  relay->isTriggerToBeCalled = true;
  carEnters();
  EXPECT_EQ(triggerFired, 1);
  // The switch doubles as the lock: firing clears it, and the pending resetTriggerBool sets it
  // again.
  EXPECT_FALSE(relay->isTriggerToBeCalled);
  EXPECT_TRUE(relay->isInvoking("resetTriggerBool"));
  EXPECT_EQ(log().count(rw::LogLevel::Info, "Trigger Called"), 1U);

  // 174 frames fall just short of the three seconds.
  seconds(2.9F);
  carEnters();
  EXPECT_EQ(triggerFired, 1) << "still locked";

  // Frames still run at time scale zero, but these five seconds must not count towards the lock.
  engine().setTimeScale(0.0F);
  seconds(5.0F);
  carEnters();
  EXPECT_EQ(triggerFired, 1) << "the lock runs on game time";

  engine().setTimeScale(1.0F);
  // Brings the game time since the first entry to 2.9 + 0.2 = 3.1 s, past the end of the lock.
  seconds(0.2F);
  carEnters();
  EXPECT_EQ(triggerFired, 2);
  EXPECT_EQ(log().count(rw::LogLevel::Info, "Trigger Called"), 2U);
}

TEST_F(CollisionAndTriggerHandlerTest, AnotherTagNeitherFiresNorLocks) {
  relay->isTriggerToBeCalled = true;
  relay->isCollisionToBeCalled = true;
  relay->onTriggerEnter(*strangerCollider);
  relay->onCollisionEnter(contactWith(*strangerCollider));
  EXPECT_EQ(triggerFired + contactFired, 0);
  EXPECT_TRUE(relay->isTriggerToBeCalled);
  EXPECT_TRUE(relay->isCollisionToBeCalled);
  // The car fires at once, with no wait, which shows that the stranger's entry started no lock on
  // either path.
  carEnters();
  carTouches();
  EXPECT_EQ(triggerFired, 1);
  EXPECT_EQ(contactFired, 1);
}

TEST_F(CollisionAndTriggerHandlerTest, TriggerAndContactPathsHaveTheirOwnLocksListsAndLog) {
  relay->isTriggerToBeCalled = true;
  relay->isCollisionToBeCalled = true;
  carEnters();
  carTouches();
  EXPECT_EQ(triggerFired, 1);
  EXPECT_EQ(contactFired, 1);
  EXPECT_EQ(log().count(rw::LogLevel::Info, "Collision called"), 1U);
  EXPECT_TRUE(relay->isInvoking("resetColliderBool"));

  relay->isTriggerToBeCalled = true;  // re-armed by hand: the contact lock holds on
  carEnters();
  carTouches();
  EXPECT_EQ(triggerFired, 2);
  EXPECT_EQ(contactFired, 1);
  // 186 frames carry the contact path past its own three-second lock.
  seconds(3.1F);
  carTouches();
  EXPECT_EQ(contactFired, 2);
}

// One row for each path; the name becomes the readable suffix of the generated test.
struct DestroyCase {
  const char* name;
  bool trigger;
};

class CollisionAndTriggerHandlerDestroyTest : public CollisionAndTriggerHandlerTest,
                                              public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(CollisionAndTriggerHandlerDestroyTest, TheDestroyOptionFiresOnceAndRemovesOnlyTheComponent) {
  const bool trigger = GetParam().trigger;
  // Taken while the relay still exists, because the raw pointer can't be followed once the
  // component is gone.
  rw::GameObject& ring = relay->gameObject();
  (trigger ? relay->isTriggerToBeCalled : relay->isCollisionToBeCalled) = true;
  (trigger ? relay->isDestroyAfterTrigger : relay->isDestroyAfterCollision) = true;
  trigger ? carEnters() : carTouches();
  // A reference, so the check at the end reads the count as it is then and not a copy from before
  // the wait.
  const int& fired = trigger ? triggerFired : contactFired;
  EXPECT_EQ(fired, 1);
  // Removal is deferred to the end of the frame, so one frame has to pass before the handle reads
  // empty.
  frames(1);
  EXPECT_FALSE(handle) << "gone at the end of the frame";
  EXPECT_NE(ring.getComponent<rw::physics::BoxCollider>(), nullptr) << "the object and its collider stay";
  // Runs past the moment a three-second re-arm would come due. A delayed call left behind by the
  // removed component would show up in the error log.
  seconds(4.0F);
  EXPECT_EQ(log().count(rw::LogLevel::Error, "couldn't be called"), 0U) << "the re-arm went with it";
  EXPECT_EQ(fired, 1);
}

INSTANTIATE_TEST_SUITE_P(Paths, CollisionAndTriggerHandlerDestroyTest,
                         ::testing::Values(DestroyCase{"Trigger", true}, DestroyCase{"Contact", false}),
                         [](const ::testing::TestParamInfo<DestroyCase>& info) {
                           // The test framework accepts only letters, digits and underscores in
                           // these names, and they must be unique within the suite.
                           return std::string(info.param.name);
                         });

// The callback destroys the relay while its onTriggerEnter is still on the call stack, so the rest
// of that method must not touch its members. The destroy option is on as well, which means the
// relay's own removal meets a component that is already gone. Afterwards the test reads the handle
// and never the raw pointer.
TEST_F(CollisionAndTriggerHandlerTest, AnEventThatDestroysTheRelayAtOnceEndsThePathSafely) {
  relay->isTriggerToBeCalled = true;
  relay->isCollisionToBeCalled = true;
  relay->isDestroyAfterTrigger = true;
  relay->triggerCallBack.add([this] { engine().destroyImmediate(*relay); });
  carEnters();
  EXPECT_FALSE(handle);
  EXPECT_EQ(triggerFired, 1);
}

// Drives the relay through stepped physics instead of direct hook calls, so the simulation decides
// which object and collider are reported.
class CollisionAndTriggerHandlerPhysicsTest : public PhysicsFixture {
 protected:
  /// A car whose body is on "Car" and whose only collider is on its child "Bumper".
  rw::GameObject& carWithBumper(const std::string& carTag, const std::string& bumperTag) {
    rw::GameObject& car = scene().create("Car");
    car.setTag(carTag);
    car.transform().localPosition = {0.0F, 3.0F, 0.0F};
    rw::GameObject& bumper = scene().create("Bumper", &car);
    bumper.setTag(bumperTag);
    bumper.addComponent<rw::physics::BoxCollider>(glm::vec3(1.0F));
    car.addComponent<rw::physics::RigidBody>(2.0F);
    return car;
  }
};

TEST_F(CollisionAndTriggerHandlerPhysicsTest, AContactIsJudgedByTheObjectThatCarriesTheBody) {
  struct Case {
    const char* carTag;
    const char* bumperTag;
    int expected;
  };
  // The first row tags the body's object and fires; the second tags just the bumper, which owns
  // the touching collider, and does not. The collider's own tag therefore has no say in a contact.
  for (const Case& c : {Case{"PlayerCar", "Untagged", 1}, Case{"Untagged", "PlayerCar", 0}}) {
    SCOPED_TRACE(c.carTag);
    rw::GameObject& floor = ground();
    auto& relay = floor.addComponent<CollisionAndTriggerHandler>();
    relay.isCollisionToBeCalled = true;
    int fired = 0;
    relay.collisionCallBack.add([&fired] { ++fired; });
    rw::GameObject& car = carWithBumper(c.carTag, c.bumperTag);
    steps(60);
    EXPECT_EQ(fired, c.expected);
    // Both objects go before the next row starts, so it begins with an empty scene. The floor's
    // relay also holds a callback that refers to this pass's local counter and must not outlive
    // it.
    engine().destroyImmediate(car);
    engine().destroyImmediate(floor);
  }
}

TEST_F(CollisionAndTriggerHandlerPhysicsTest, ACarDrivingThroughARingFiresItsBindingOnce) {
  // The ring lies at a height of 1.5 and the car starts at 3 with no ground below, so gravity
  // carries it down through the volume.
  rw::GameObject& ring = trigger("Ring", {0.0F, 1.5F, 0.0F}, {4.0F, 0.5F, 4.0F});
  auto& relay = ring.addComponent<CollisionAndTriggerHandler>();
  relay.isTriggerToBeCalled = true;
  int fired = 0;
  relay.triggerCallBack.add([&fired] { ++fired; });
  // Both objects carry the tag, so the result does not depend on which of them the trigger path
  // looks at.
  carWithBumper("PlayerCar", "PlayerCar");
  steps(60);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(log().count(rw::LogLevel::Info, "Trigger Called"), 1U);
}

}  // namespace
}  // namespace ringway::testing
